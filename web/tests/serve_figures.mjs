// Prints what the page's server holds while many clients send unfinished, oversized requests,
// against plain Node.js servers measured in the same run: one with Node's own header limit
// (16 KB), one taking headers as long as our server once did (4 MB). Each server runs in a
// process of its own; its resident memory is read at rest, at its highest while 300 clients each
// send 3.9 MB of a request header and never finish it, and 3 s after they have closed.
//
// Usage: node web/tests/serve_figures.mjs
import { spawn } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { connect } from "node:net";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const CLIENTS = 300;
const HEADER_BYTES = 3.9 * 1024 * 1024;
const here = dirname(fileURLToPath(import.meta.url));

const plain = (maxHeaderSize) =>
  `require("http").createServer({ maxHeaderSize: ${maxHeaderSize} }, (q, s) => s.end("x"))` +
  `.listen(0, "127.0.0.1", function () { console.log("port " + this.address().port); });`;

// Starts a server process; resolves to it and its port once it listens.
function start(args) {
  const child = spawn(process.execPath, args, { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((ok, fail) => {
    let said = "";
    child.stdout.on("data", (d) => {
      said += d;
      const port = /(?:port |:)(\d+)\b/.exec(said);
      if (port) ok({ child, port: Number(port[1]) });
    });
    child.once("exit", () => fail(new Error(`${args.join(" ")} ended: ${said}`)));
  });
}

const residentMb = (pid) =>
  Number(/VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${pid}/status`, "utf8"))[1]) / 1024;
const pause = (ms) => new Promise((ok) => setTimeout(ok, ms));

async function measure(name, args) {
  const { child, port } = await start(args);
  const rest = residentMb(child.pid);
  const header = "GET /parlour.html HTTP/1.1\r\nHost: page\r\nX-Long: " + "h".repeat(HEADER_BYTES);
  const clients = [];
  for (let i = 0; i < CLIENTS; ++i) {
    const s = connect(port, "127.0.0.1");
    s.on("error", () => {});
    s.on("connect", () => s.write(header));
    clients.push(s);
  }
  let peak = rest;
  for (let i = 0; i < 40; ++i) {
    await pause(100);
    peak = Math.max(peak, residentMb(child.pid));
  }
  for (const s of clients) s.destroy();
  await pause(3000);
  const after = residentMb(child.pid);
  child.kill();
  return { name, rest, peak, after };
}

const root = mkdtempSync(join(tmpdir(), "parlour-serve-figures-"));
writeFileSync(join(root, "parlour.html"), "<!doctype html>");
try {
  const rows = [
    await measure("plain Node.js server, its own 16 KB header limit", ["-e", plain(16 * 1024)]),
    await measure("plain Node.js server taking 4 MB headers (serve.mjs before)", ["-e", plain(4 * 1024 * 1024)]),
    await measure("web/serve.mjs", [join(here, "..", "serve.mjs"), "--root", root, "--port", "0"]),
  ];
  const floor = rows[0];
  console.log(`${CLIENTS} clients, each an unfinished ${(HEADER_BYTES / 1048576).toFixed(1)} MB request header; resident memory of the server`);
  console.log("| server | at rest | highest | 3 s after the clients close | highest, to the 16 KB server's |");
  console.log("|---|---|---|---|---|");
  for (const r of rows)
    console.log(`| ${r.name} | ${r.rest.toFixed(0)} MB | ${r.peak.toFixed(0)} MB | ${r.after.toFixed(0)} MB | ${(r.peak / floor.peak).toFixed(2)} |`);
} finally {
  rmSync(root, { recursive: true, force: true });
}
