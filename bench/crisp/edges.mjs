// Edge widths in a picture: the 10-90 % width of each step from dark to light (or back) that a
// line of pixels crosses, in pixels. A step is a run of the line's luminance changing one way
// by more than `flat` a pixel (a flat stretch ends it: a card's grey rim is a step of its own
// between the table and the face); only steps of at least `minShare` of the area's whole range
// are counted (a letter's stroke, a card's edge; not grain or shading).
const luma = (pic, x, y) => {
  const i = (y * pic.width + x) * 4;
  return 0.299 * pic.data[i] + 0.587 * pic.data[i + 1] + 0.114 * pic.data[i + 2];
};

function stepWidths(line, minRise, flat, out) {
  let i = 0;
  while (i + 1 < line.length) {
    const up = line[i + 1] > line[i];
    if (Math.abs(line[i + 1] - line[i]) <= flat) { ++i; continue; }
    let j = i + 1;
    while (j + 1 < line.length && (up ? line[j + 1] - line[j] > flat : line[j] - line[j + 1] > flat)) ++j;
    const lo = Math.min(line[i], line[j]), hi = Math.max(line[i], line[j]);
    if (hi - lo >= minRise) {
      // Where the run crosses a level, between pixel centres.
      const at = (level) => {
        for (let k = i; k < j; ++k) {
          const a = line[k], b = line[k + 1];
          if (a !== b && (a - level) * (b - level) <= 0) return k + (level - a) / (b - a);
        }
        return i;
      };
      out.push(Math.abs(at(lo + 0.9 * (hi - lo)) - at(lo + 0.1 * (hi - lo))));
    }
    i = j;
  }
}

// The widths of the steps crossed by the rows (`across` "x") or the columns ("y") of the
// rectangle (x, y, w, h) in pixels.
export function edgeWidths(pic, { x, y, w, h }, across = "x", minShare = 0.5) {
  x = Math.max(0, Math.round(x)); y = Math.max(0, Math.round(y));
  w = Math.min(pic.width - x, Math.round(w)); h = Math.min(pic.height - y, Math.round(h));
  let lo = 255, hi = 0;
  for (let j = y; j < y + h; ++j)
    for (let i = x; i < x + w; ++i) {
      const v = luma(pic, i, j);
      lo = Math.min(lo, v);
      hi = Math.max(hi, v);
    }
  const out = [];
  const minRise = minShare * (hi - lo), flat = Math.max(2, 0.02 * (hi - lo));
  if (across === "x") {
    for (let j = y; j < y + h; ++j) {
      const line = [];
      for (let i = x; i < x + w; ++i) line.push(luma(pic, i, j));
      stepWidths(line, minRise, flat, out);
    }
  } else {
    for (let i = x; i < x + w; ++i) {
      const line = [];
      for (let j = y; j < y + h; ++j) line.push(luma(pic, i, j));
      stepWidths(line, minRise, flat, out);
    }
  }
  return out;
}

export const median = (xs) => {
  if (!xs.length) return NaN;
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
};
