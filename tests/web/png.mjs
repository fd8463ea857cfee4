// Reads the PNG screenshots the browsers take (8 bits a channel, RGB or RGBA, not interlaced)
// into RGBA pixels, and finds one picture inside another.
import { inflateSync } from 'node:zlib';

/** @typedef {{ width: number, height: number, pixels: Uint8Array }} Picture RGBA, by rows */

/** @param {Uint8Array} png */
export function readPng(png) {
  const bytes = Buffer.from(png);
  if (bytes.toString('latin1', 1, 4) !== 'PNG') throw new Error('not a PNG');
  let width = 0;
  let height = 0;
  let channels = 0;
  /** @type {Buffer[]} */
  const data = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colour, , , interlace] = body.subarray(8, 13);
      channels = { 2: 3, 6: 4 }[colour] ?? 0;
      if (depth !== 8 || !channels || interlace) {
        throw new Error(`a PNG of depth ${depth}, colour type ${colour}, interlace ${interlace}`);
      }
    } else if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = new Uint8Array(height * stride);
  for (let y = 0; y < height; y += 1) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const row = rows.subarray(y * stride, (y + 1) * stride);
    const above = y > 0 ? rows.subarray((y - 1) * stride, y * stride) : new Uint8Array(stride);
    for (let x = 0; x < stride; x += 1) {
      const a = x >= channels ? row[x - channels] : 0;
      const b = above[x];
      const c = x >= channels ? above[x - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = a;
      else if (filter === 2) predicted = b;
      else if (filter === 3) predicted = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const [pa, pb, pc] = [Math.abs(p - a), Math.abs(p - b), Math.abs(p - c)];
        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      row[x] = (line[x] + predicted) & 0xff;
    }
  }
  const pixels = new Uint8Array(width * height * 4);
  for (let i = 0; i < width * height; i += 1) {
    pixels.set(rows.subarray(i * channels, i * channels + 3), i * 4);
    pixels[i * 4 + 3] = channels === 4 ? rows[i * channels + 3] : 255;
  }
  return { width, height, pixels };
}

/**
 * The part of a picture in a rectangle, cut to the picture.
 * @param {Picture} picture
 * @param {{ left: number, top: number, width: number, height: number }} rect
 * @returns {Picture}
 */
export function crop(picture, { left, top, width, height }) {
  const x0 = Math.max(0, Math.round(left));
  const y0 = Math.max(0, Math.round(top));
  const x1 = Math.min(picture.width, Math.round(left + width));
  const y1 = Math.min(picture.height, Math.round(top + height));
  const out = new Uint8Array(Math.max(0, x1 - x0) * Math.max(0, y1 - y0) * 4);
  for (let y = y0; y < y1; y += 1) {
    out.set(picture.pixels.subarray((y * picture.width + x0) * 4, (y * picture.width + x1) * 4),
      (y - y0) * (x1 - x0) * 4);
  }
  return { width: Math.max(0, x1 - x0), height: Math.max(0, y1 - y0), pixels: out };
}

/**
 * The box of the pixels that differ from the picture's top left one: a text's ink on its
 * background.
 * @param {Picture} picture
 */
export function ink(picture) {
  const { width, height, pixels } = picture;
  let [left, top, right, bottom] = [width, height, -1, -1];
  for (let y = 0; y < height; y += 1) {
    for (let x = 0; x < width; x += 1) {
      const at = (y * width + x) * 4;
      if ([0, 1, 2].some((c) => pixels[at + c] !== pixels[c])) {
        left = Math.min(left, x);
        right = Math.max(right, x);
        top = Math.min(top, y);
        bottom = Math.max(bottom, y);
      }
    }
  }
  return crop(picture, { left, top, width: right - left + 1, height: bottom - top + 1 });
}

/**
 * Whether `needle` stands somewhere in `haystack`, each channel of each pixel within
 * `tolerance`.
 * @param {Picture} haystack
 * @param {Picture} needle
 * @param {number} tolerance
 */
export function holds(haystack, needle, tolerance) {
  if (!needle.width || !needle.height) return false;
  for (let top = 0; top + needle.height <= haystack.height; top += 1) {
    for (let left = 0; left + needle.width <= haystack.width; left += 1) {
      let same = true;
      for (let y = 0; same && y < needle.height; y += 1) {
        const from = ((top + y) * haystack.width + left) * 4;
        const wanted = y * needle.width * 4;
        for (let i = 0; same && i < needle.width * 4; i += 1) {
          if ((i & 3) !== 3) {
            same = Math.abs(haystack.pixels[from + i] - needle.pixels[wanted + i]) <= tolerance;
          }
        }
      }
      if (same) return true;
    }
  }
  return false;
}
