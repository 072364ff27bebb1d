// The page's server: precompressed copies where the browser takes them, validators and 304
// answers, long addresses taken up to the header bound, and what slow, unfinished or too many
// connections may hold bounded (loopback connections the server itself ends).
import { test } from "node:test";
import assert from "node:assert/strict";
import { request } from "node:http";
import { connect } from "node:net";
import { mkdtempSync, rmSync, utimesSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { brotliCompressSync, brotliDecompressSync, gunzipSync, gzipSync } from "node:zlib";
import { LIMITS, serve } from "../serve.mjs";

// One GET (or HEAD), its status, headers and body as sent.
function get(port, path, headers = {}, method = "GET") {
  return new Promise((ok, fail) => {
    const req = request({ host: "127.0.0.1", port, path, method, headers }, (res) => {
      const parts = [];
      res.on("data", (d) => parts.push(d));
      res.on("end", () => ok({ status: res.statusCode, headers: res.headers, body: Buffer.concat(parts) }));
    });
    req.on("error", fail);
    req.end();
  });
}

async function withServer(files, body, limits = {}) {
  const root = mkdtempSync(join(tmpdir(), "parlour-serve-"));
  for (const [name, content] of Object.entries(files)) writeFileSync(join(root, name), content);
  const server = await serve({ root, host: "127.0.0.1", port: 0, log: false, limits });
  try {
    await body(server.address().port, root, server);
  } finally {
    server.close();
    server.closeAllConnections();
    rmSync(root, { recursive: true, force: true });
  }
}

const SCRIPT = "console.log('parlour');\n".repeat(200);

test("each browser gets the best copy it takes, with Vary, and the same bytes once decoded", async () => {
  const files = { "a.js": SCRIPT, "a.js.br": brotliCompressSync(SCRIPT), "a.js.gz": gzipSync(SCRIPT) };
  await withServer(files, async (port) => {
    const cases = [
      { accept: "gzip, deflate, br, zstd", encoding: "br", decode: brotliDecompressSync },
      { accept: "gzip;q=1.0, br;q=0", encoding: "gzip", decode: gunzipSync },
      { accept: "deflate", encoding: undefined, decode: (b) => b },
      { accept: undefined, encoding: undefined, decode: (b) => b },
    ];
    for (const c of cases) {
      const r = await get(port, "/a.js", c.accept ? { "Accept-Encoding": c.accept } : {});
      assert.equal(r.status, 200, c.accept);
      assert.equal(r.headers["content-encoding"], c.encoding, c.accept);
      assert.equal(r.headers.vary, "Accept-Encoding");
      assert.equal(Number(r.headers["content-length"]), r.body.length);
      assert.equal(c.decode(r.body).toString(), SCRIPT, c.accept);
      assert.match(r.headers["content-type"], /^text\/javascript/);
    }
  });
});

test("a copy older than its file (left from an earlier build) is never sent", async () => {
  const files = { "a.js": SCRIPT + "// newer\n", "a.js.br": brotliCompressSync(SCRIPT) };
  await withServer(files, async (port, root) => {
    const old = new Date(Date.now() - 60000);
    utimesSync(join(root, "a.js.br"), old, old);
    const r = await get(port, "/a.js", { "Accept-Encoding": "br" });
    assert.equal(r.headers["content-encoding"], undefined);
    assert.match(r.body.toString(), /newer/);
  });
});

test("validators: a current copy gets 304 with no body, a changed file or another encoding its whole self", async () => {
  await withServer({ "a.js": SCRIPT, "a.js.gz": gzipSync(SCRIPT) }, async (port, root) => {
    const first = await get(port, "/a.js", { "Accept-Encoding": "gzip" });
    const { etag, "last-modified": modified } = first.headers;
    assert.ok(etag && modified);
    const cases = [
      { headers: { "If-None-Match": etag }, status: 304 },
      { headers: { "If-None-Match": `"other", W/${etag}` }, status: 304 },
      { headers: { "If-None-Match": "*" }, status: 304 },
      { headers: { "If-Modified-Since": modified }, status: 304 },
      { headers: { "If-None-Match": '"other"', "If-Modified-Since": modified }, status: 200 },  // the tag decides
      { headers: { "If-Modified-Since": new Date(Date.parse(modified) - 5000).toUTCString() }, status: 200 },
      { headers: { "If-None-Match": etag, "Accept-Encoding": "identity" }, status: 200 },  // another copy, another tag
    ];
    for (const c of cases) {
      const r = await get(port, "/a.js", { "Accept-Encoding": "gzip", ...c.headers });
      assert.equal(r.status, c.status, JSON.stringify(c.headers));
      if (c.status === 304) {
        assert.equal(r.body.length, 0);
        assert.equal(r.headers.etag, etag);
      }
    }
    // The next build's file: the old tag no longer matches.
    writeFileSync(join(root, "a.js"), SCRIPT + "// next build\n");
    const later = new Date(Date.now() + 2000);
    utimesSync(join(root, "a.js"), later, later);
    const r = await get(port, "/a.js", { "If-None-Match": etag, "If-Modified-Since": modified });
    assert.equal(r.status, 200);
    assert.match(r.body.toString(), /next build/);
  });
});

test("a long address is taken up to the header bound, longer headers get 431, HEAD answers without a body, and nothing outside the folder is served", async () => {
  await withServer({ "parlour.html": "<!doctype html>" }, async (port) => {
    const long = await get(port, `/parlour.html?ref=${"x".repeat(60 * 1024)}&seed=1`);
    assert.equal(long.status, 200, "a 60 KB query");
    const past = await get(port, `/parlour.html?ref=${"x".repeat(LIMITS.headerBytes)}`);
    assert.equal(past.status, 431, "an address past the bound");
    const cookies = {};
    for (let i = 0; i < 20; ++i) cookies[`X-Cookie-${i}`] = "c".repeat(4000);
    assert.equal((await get(port, "/parlour.html", cookies)).status, 431, "80 KB of header fields");
    const head = await get(port, "/parlour.html", {}, "HEAD");
    assert.equal(head.status, 200);
    assert.equal(head.body.length, 0);
    assert.equal(Number(head.headers["content-length"]), 15);
    for (const path of ["/../serve.test.mjs", "/%2e%2e/etc/passwd", "/missing.js"])
      assert.equal((await get(port, path)).status, 404, path);
    assert.equal((await get(port, "/%E0%A4%A")).status, 400);
  });
});

// A raw connection that sends `start` (nothing: an idle one) and then `trickle` every 20 ms; it
// resolves to what the server answered once the server has closed it.
function slowClient(port, start, trickle = "") {
  return new Promise((ok, fail) => {
    const s = connect(port, "127.0.0.1");
    let answer = "";
    let timer;
    s.on("connect", () => {
      if (start) s.write(start);
      if (trickle) timer = setInterval(() => s.writable && s.write(trickle), 20);
    });
    s.on("data", (d) => (answer += d));
    s.on("error", () => {});
    s.on("close", () => {
      clearInterval(timer);
      ok(answer);
    });
    s.on("timeout", () => fail(new Error("the server kept a slow connection")));
    s.setTimeout(15000);
  });
}

// Polls until the server holds `n` connections.
async function connectionsReach(server, n) {
  for (let i = 0; i < 500; ++i) {
    const held = await new Promise((ok) => server.getConnections((_, c) => ok(c)));
    if (held === n) return;
    await new Promise((ok) => setTimeout(ok, 10));
  }
  assert.fail(`the server does not come to ${n} connections`);
}

test("slow, unfinished and idle requests are ended by the server with 408, and their connections let go", { timeout: 30000 }, async () => {
  const limits = { headersTimeoutMs: 300, requestTimeoutMs: 600 };
  await withServer({ "a.js": SCRIPT }, async (port, root, server) => {
    const unfinished = "GET /a.js HTTP/1.1\r\nHost: page\r\nX-Long: " + "h".repeat(60 * 1024);
    const clients = [];
    for (let i = 0; i < 8; ++i) {
      clients.push(slowClient(port, ""), slowClient(port, unfinished));
      clients.push(slowClient(port, "GET /a.js HTTP/1.1\r\nX-Slow: ", "s"));
    }
    for (const answer of await Promise.all(clients)) assert.match(answer, /^HTTP\/1\.1 408 /);
    await connectionsReach(server, 0);
    assert.equal((await get(port, "/a.js")).status, 200);
  }, limits);
});

test("connections past the bound are closed at once, and those that close make room again", { timeout: 30000 }, async () => {
  await withServer({ "a.js": SCRIPT }, async (port, root, server) => {
    const held = [];
    for (let i = 0; i < 3; ++i) {
      const s = connect(port, "127.0.0.1");
      s.on("error", () => {});
      s.on("connect", () => s.write("GET /a.js HTTP/1.1\r\nX-Half: " + "h".repeat(30000)));
      held.push(s);
    }
    await connectionsReach(server, 3);
    assert.equal(await slowClient(port, "GET /a.js HTTP/1.1\r\n\r\n"), "", "a fourth connection");
    for (const s of held) s.destroy();
    await connectionsReach(server, 0);
    assert.equal((await get(port, "/a.js")).status, 200);
  }, { connections: 3 });
});
