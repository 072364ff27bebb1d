// Serves the built page for a player's browser: the files of one folder, nothing else, with
// the types browsers insist on (application/wasm) and no caching of the service worker.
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

// Starts serving; resolves to the server once it listens (port 0 picks a free one).
export async function serve({ root, host, port, log = true }) {
  const base = resolve(root);
  const server = createServer(async (req, res) => {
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
      if (!(await stat(file)).isFile()) throw new Error("not a file");
      const body = await readFile(file);
      res.writeHead(200, {
        "Content-Type": TYPES[extname(file)] || "application/octet-stream",
        "Content-Length": body.length,
        "Cache-Control": "no-cache",
      });
      res.end(req.method === "HEAD" ? undefined : body);
    } catch {
      res.writeHead(404).end("not found");
    }
  });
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
