// Writes a file's precompressed copies for web/serve.mjs: FILE.br (brotli at its best) and
// FILE.gz (gzip at its best), as the build makes them once rather than the server each time.
//
// Usage: node web/compress_page.mjs FILE
import { readFileSync, writeFileSync } from "node:fs";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const file = process.argv[2];
if (!file || process.argv.length > 3) {
  console.error("usage: node web/compress_page.mjs FILE");
  process.exit(2);
}
try {
  const body = readFileSync(file);
  writeFileSync(`${file}.br`, brotliCompressSync(body, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
      [constants.BROTLI_PARAM_SIZE_HINT]: body.length,
    },
  }));
  writeFileSync(`${file}.gz`, gzipSync(body, { level: 9 }));
} catch (e) {
  console.error(`parlour: cannot compress ${file}: ${e.message}`);
  process.exit(1);
}
