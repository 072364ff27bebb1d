// Serves the built page for a player's browser: the files of one folder, nothing else, with
// the types browsers insist on (application/wasm), each file's precompressed copy (brotli or
// gzip, made by the build) where the browser accepts it, validators (ETag, Last-Modified) and
// 304 answers, and no caching without asking again (the service worker's files above all).
// What a browser sends is taken, and no more is held: a request's headers, its address among
// them, up to 64 KB (a long query is an embedding site's), each request's headers within a few
// seconds of its start, and a bounded number of connections, so slow or unfinished requests
// cannot hold memory, and what they held is let go when they end.
//
// Usage: node web/serve.mjs [--root DIR] [--host ADDRESS] [--port N]
//   (default: build/web/page on 127.0.0.1:8080; --host 0.0.0.0 lets a phone on the same
//   network open it)
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
  ".json": "application/json",
};

// The precompressed copies the build writes beside a file, best first.
const ENCODINGS = [
  { name: "br", suffix: ".br" },
  { name: "gzip", suffix: ".gz" },
];

// The bounds on what the server holds for its clients. Headers (the request line with its
// address, and every header field) up to 64 KB, as browsers' own limits on cookies and common
// servers' on headers keep them; longer ones get HTTP 431 and the connection is closed. A
// request's headers must arrive within 10 s and the whole request within 30 s (a phone on a
// slow network sends a request in well under a second), else HTTP 408 and the connection goes;
// at most 128 connections at once (a browser opens six to a server), the next ones closed.
export const LIMITS = {
  headerBytes: 64 * 1024,
  headersTimeoutMs: 10000,
  requestTimeoutMs: 30000,
  connections: 128,
};

export function parseServeArgs(argv) {
  const o = { root: "build/web/page", host: "127.0.0.1", port: 8080 };
  for (let i = 0; i < argv.length; ++i) {
    const name = argv[i];
    const value = argv[i + 1];
    if (!["--root", "--host", "--port"].includes(name)) throw new Error(`unknown option '${name}'`);
    if (value === undefined) throw new Error(`${name} needs a value`);
    ++i;
    if (name === "--root") o.root = value;
    if (name === "--host") o.host = value;
    if (name === "--port") {
      if (!/^\d{1,5}$/.test(value) || Number(value) > 65535)
        throw new Error(`--port needs a number from 0 to 65535, got '${value}'`);
      o.port = Number(value);
    }
  }
  return o;
}

// The encodings an Accept-Encoding header takes ("br;q=1, gzip;q=0.5"; q=0 refuses one).
export function acceptedEncodings(header) {
  const taken = new Set();
  for (const part of String(header || "").split(",")) {
    const [name, ...params] = part.trim().toLowerCase().split(";");
    const q = params.map((p) => /^\s*q=([\d.]+)\s*$/.exec(p)).find(Boolean);
    if (name && !(q && Number(q[1]) === 0)) taken.add(name);
  }
  return taken;
}

// The copy to send: the best precompressed one the browser takes that is no older than the
// file itself (a copy left over from an earlier build is never sent), else the file.
async function representation(file, accepted) {
  const plain = await stat(file);
  if (!plain.isFile()) return null;
  for (const e of ENCODINGS) {
    if (!accepted.has(e.name)) continue;
    try {
      const s = await stat(file + e.suffix);
      if (s.isFile() && s.mtimeMs >= plain.mtimeMs) return { path: file + e.suffix, size: s.size, encoding: e.name, plain };
    } catch {}
  }
  return { path: file, size: plain.size, encoding: "", plain };
}

// Whether the browser's copy (its If-None-Match, or else its If-Modified-Since) is current.
function fresh(req, etag, modified) {
  const match = req.headers["if-none-match"];
  if (match !== undefined)
    return match.split(",").some((t) => {
      t = t.trim();
      return t === "*" || t.replace(/^W\//, "") === etag;
    });
  const since = Date.parse(req.headers["if-modified-since"] || "");
  return !Number.isNaN(since) && Math.floor(modified / 1000) * 1000 <= since;
}

// Starts serving; resolves to the server once it listens (port 0 picks a free one). `limits`
// replaces some of LIMITS (tests use short time-outs).
export async function serve({ root, host, port, log = true, limits = {} }) {
  const base = resolve(root);
  const bounds = { ...LIMITS, ...limits };
  const options = {
    maxHeaderSize: bounds.headerBytes,
    headersTimeout: bounds.headersTimeoutMs,
    requestTimeout: bounds.requestTimeoutMs,
    // How often the time-outs are looked at.
    connectionsCheckingInterval: Math.min(1000, Math.max(10, bounds.headersTimeoutMs / 4)),
  };
  const server = createServer(options, async (req, res) => {
    let path;
    try {
      path = decodeURIComponent(new URL(req.url, "http://page").pathname);
    } catch {
      res.writeHead(400).end("bad address");
      return;
    }
    if (path === "/") {
      res.writeHead(302, { Location: "/parlour.html" }).end();
      return;
    }
    const file = normalize(join(base, path));
    if (!file.startsWith(base + sep) || (req.method !== "GET" && req.method !== "HEAD")) {
      res.writeHead(404).end("not found");
      return;
    }
    try {
      const r = await representation(file, acceptedEncodings(req.headers["accept-encoding"]));
      if (!r) throw new Error("not a file");
      const tag = `"${r.size.toString(16)}-${Math.floor(r.plain.mtimeMs).toString(16)}${r.encoding ? "-" + r.encoding : ""}"`;
      const headers = {
        "Cache-Control": "no-cache",
        ETag: tag,
        "Last-Modified": r.plain.mtime.toUTCString(),
        Vary: "Accept-Encoding",
      };
      if (fresh(req, tag, r.plain.mtimeMs)) {
        res.writeHead(304, headers).end();
        return;
      }
      const body = req.method === "HEAD" ? undefined : await readFile(r.path);
      res.writeHead(200, {
        ...headers,
        "Content-Type": TYPES[extname(file)] || "application/octet-stream",
        "Content-Length": r.size,
        ...(r.encoding ? { "Content-Encoding": r.encoding } : {}),
      });
      res.end(body);
    } catch {
      res.writeHead(404).end("not found");
    }
  });
  server.maxConnections = bounds.connections;
  await new Promise((ok, fail) => {
    server.once("error", fail);
    server.listen(port, host, ok);
  });
  if (log) {
    const a = server.address();
    const shown = a.family === "IPv6" ? `[${a.address}]` : a.address;
    console.log(`parlour: the page is at http://${shown}:${a.port}/parlour.html (Ctrl+C stops)`);
  }
  return server;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  let options;
  try {
    options = parseServeArgs(process.argv.slice(2));
  } catch (e) {
    console.error(`parlour: ${e.message}`);
    process.exit(2);
  }
  serve(options).catch((e) => {
    console.error(`parlour: cannot serve on ${options.host}:${options.port}: ${e.message}`);
    process.exit(1);
  });
}
