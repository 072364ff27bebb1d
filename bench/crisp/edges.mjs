// Edge widths in a picture: the 10-90 % width of each step from dark to light (or back) that a
// line of pixels crosses, in pixels. A step is a run of the line's luminance changing one way
// by more than `flat` a pixel, from one colour towards another: a flat stretch ends it, and so
// does a turn of the colour's way (a card's grey rim is a step of its own between the green
// table and the white face, even where the rim is a single pixel, too narrow to be flat); only
// steps of at least `minShare` of the area's whole range are counted (a letter's stroke, a
// card's edge; not grain or shading).
const rgb = (pic, x, y) => {
  const i = (y * pic.width + x) * 4;
  return [pic.data[i], pic.data[i + 1], pic.data[i + 2]];
};
const luma = ([r, g, b]) => 0.299 * r + 0.587 * g + 0.114 * b;

// Pixels a, b, c: the colour's way from b to c turns from its way from a to b by more than
// 30 degrees. A blend of two colours (an edge's smoothed pixels) runs along one way.
function turns(a, b, c) {
  const d = [b[0] - a[0], b[1] - a[1], b[2] - a[2]], e = [c[0] - b[0], c[1] - b[1], c[2] - b[2]];
  const lengths = Math.hypot(...d) * Math.hypot(...e);
  return lengths > 0 && (d[0] * e[0] + d[1] * e[1] + d[2] * e[2]) / lengths < Math.cos(Math.PI / 6);
}

function stepWidths(colours, minRise, flat, byColour, out) {
  const line = colours.map(luma);
  let i = 0;
  while (i + 1 < line.length) {
    const up = line[i + 1] > line[i];
    if (Math.abs(line[i + 1] - line[i]) <= flat) { ++i; continue; }
    let j = i + 1;
    while (j + 1 < line.length && (up ? line[j + 1] - line[j] > flat : line[j] - line[j + 1] > flat) &&
           !(byColour && turns(colours[j - 1], colours[j], colours[j + 1])))
      ++j;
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
// rectangle (x, y, w, h) in pixels. `byColour` false: steps end only where the luminance stops
// changing one way (the rule of the earlier figures, which reads a one-pixel rim and the edge
// after it as one step).
export function edgeWidths(pic, { x, y, w, h }, across = "x", minShare = 0.5, byColour = true) {
  x = Math.max(0, Math.round(x)); y = Math.max(0, Math.round(y));
  w = Math.min(pic.width - x, Math.round(w)); h = Math.min(pic.height - y, Math.round(h));
  let lo = 255, hi = 0;
  for (let j = y; j < y + h; ++j)
    for (let i = x; i < x + w; ++i) {
      const v = luma(rgb(pic, i, j));
      lo = Math.min(lo, v);
      hi = Math.max(hi, v);
    }
  const out = [];
  const minRise = minShare * (hi - lo), flat = Math.max(2, 0.02 * (hi - lo));
  if (across === "x") {
    for (let j = y; j < y + h; ++j) {
      const line = [];
      for (let i = x; i < x + w; ++i) line.push(rgb(pic, i, j));
      stepWidths(line, minRise, flat, byColour, out);
    }
  } else {
    for (let i = x; i < x + w; ++i) {
      const line = [];
      for (let j = y; j < y + h; ++j) line.push(rgb(pic, i, j));
      stepWidths(line, minRise, flat, byColour, out);
    }
  }
  return out;
}

export const median = (xs) => {
  if (!xs.length) return NaN;
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
};
