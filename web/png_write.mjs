// Pictures the page's build makes from the game's own: halving a decoded picture, and
// writing it as a PNG (zlib from Node.js, nothing else).
import { deflateSync } from "node:zlib";

// Half the size, each pixel the mean of four.
export function half(img) {
  const w = img.width >> 1, h = img.height >> 1, data = Buffer.alloc(w * h * 4);
  for (let y = 0; y < h; ++y)
    for (let x = 0; x < w; ++x)
      for (let c = 0; c < 4; ++c) {
        const at = (yy, xx) => img.data[((2 * y + yy) * img.width + 2 * x + xx) * 4 + c];
        data[(y * w + x) * 4 + c] = (at(0, 0) + at(0, 1) + at(1, 0) + at(1, 1) + 2) >> 2;
      }
  return { width: w, height: h, data };
}

const CRC = new Int32Array(256).map((_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c;
});
function chunk(type, body) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(body.length);
  head.write(type, 4, "latin1");
  let crc = -1;
  for (const b of Buffer.concat([head.subarray(4), body])) crc = CRC[(crc ^ b) & 0xff] ^ (crc >>> 8);
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE((crc ^ -1) >>> 0);
  return Buffer.concat([head, body, tail]);
}

// An RGB PNG (the screens are opaque), each row filtered by its difference from the one above.
export function encodePng({ width, height, data }) {
  const stride = width * 3, rows = Buffer.alloc((stride + 1) * height);
  let prev = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const row = Buffer.alloc(stride);
    for (let x = 0; x < width; ++x)
      for (let c = 0; c < 3; ++c) row[x * 3 + c] = data[(y * width + x) * 4 + c];
    rows[y * (stride + 1)] = 2;  // "up"
    for (let i = 0; i < stride; ++i) rows[y * (stride + 1) + 1 + i] = (row[i] - prev[i]) & 0xff;
    prev = row;
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 2, 0, 0, 0], 8);
  return Buffer.concat([
    Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", header),
    chunk("IDAT", deflateSync(rows, { level: 9 })), chunk("IEND", Buffer.alloc(0)),
  ]);
}
