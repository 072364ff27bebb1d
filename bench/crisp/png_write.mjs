// Writes RGBA pixels as a PNG (no filtering, Node's own zlib), and cuts, enlarges and sets
// pictures side by side: for the crops the sharpness figures are shown with.
import { deflateSync } from "node:zlib";

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(buf) {
  let c = 0xffffffff;
  for (const b of buf) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, body) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(body.length, 0);
  head.write(type, 4, "latin1");
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), body])), 0);
  return Buffer.concat([head, body, crc]);
}

// { width, height, data (RGBA) } -> PNG bytes.
export function encodePng({ width, height, data }) {
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0);
  ihdr.writeUInt32BE(height, 4);
  ihdr[8] = 8;
  ihdr[9] = 6;
  const raw = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; ++y)
    data.copy(raw, y * (width * 4 + 1) + 1, y * width * 4, (y + 1) * width * 4);
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", ihdr),
                        chunk("IDAT", deflateSync(raw)), chunk("IEND", Buffer.alloc(0))]);
}

// The rectangle (x, y, w, h) of a picture, each pixel made `zoom` x `zoom` (nearest).
export function crop(pic, x, y, w, h, zoom = 1) {
  const out = { width: w * zoom, height: h * zoom, data: Buffer.alloc(w * h * zoom * zoom * 4) };
  for (let j = 0; j < out.height; ++j)
    for (let i = 0; i < out.width; ++i) {
      const sx = Math.min(pic.width - 1, x + Math.floor(i / zoom));
      const sy = Math.min(pic.height - 1, y + Math.floor(j / zoom));
      pic.data.copy(out.data, (j * out.width + i) * 4, (sy * pic.width + sx) * 4, (sy * pic.width + sx) * 4 + 4);
    }
  return out;
}

// Pictures side by side, top-aligned, `gap` white pixels between them.
export function sideBySide(pics, gap = 8) {
  const width = pics.reduce((s, p) => s + p.width, 0) + gap * (pics.length - 1);
  const height = Math.max(...pics.map((p) => p.height));
  const out = { width, height, data: Buffer.alloc(width * height * 4, 255) };
  let left = 0;
  for (const p of pics) {
    for (let y = 0; y < p.height; ++y)
      p.data.copy(out.data, (y * width + left) * 4, y * p.width * 4, (y + 1) * p.width * 4);
    left += p.width + gap;
  }
  return out;
}
