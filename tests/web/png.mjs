// Reads the PNG files that the headless dumps write (indexed, or plain RGB / RGBA of 8 bits, not
// interlaced) into RGBA bytes, with Node's own zlib: the browser test compares
// them with the page's canvas without trusting the browser's decoder.
import zlib from 'node:zlib';

const SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const CHANNELS = { 2: 3, 3: 1, 6: 4 };  // by colour type: RGB, indexed, RGBA

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

export function decodePng(file) {
  if (!file.subarray(0, 8).equals(SIGNATURE)) throw new Error('not a PNG file');
  let width = 0, height = 0, depth = 0, type = 0, interlace = 0;
  let palette = null;
  const data = [];
  for (let at = 8; at < file.length; ) {
    const length = file.readUInt32BE(at);
    const name = file.toString('latin1', at + 4, at + 8);
    const body = file.subarray(at + 8, at + 8 + length);
    if (name === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      depth = body[8];
      type = body[9];
      interlace = body[12];
    } else if (name === 'PLTE') {
      palette = body;
    } else if (name === 'IDAT') {
      data.push(body);
    } else if (name === 'IEND') {
      break;
    }
    at += 12 + length;
  }
  if (interlace !== 0 || !(type in CHANNELS) || (type !== 3 && depth !== 8) || depth > 8) throw new Error(`unsupported PNG (type ${type}, ${depth} bits)`);
  const channels = CHANNELS[type];
  const bitsPerPixel = channels * depth;
  const stride = Math.ceil((width * bitsPerPixel) / 8);
  const step = Math.max(1, bitsPerPixel >> 3);  // the byte to the left, for the filters
  const raw = zlib.inflateSync(Buffer.concat(data));

  // Undo each row's filter.
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const source = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const row = rows.subarray(y * stride, (y + 1) * stride);
    const above = y > 0 ? rows.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let i = 0; i < stride; ++i) {
      const left = i >= step ? row[i - step] : 0;
      const upLeft = i >= step ? above[i - step] : 0;
      const predictor = [0, left, above[i], (left + above[i]) >> 1, paeth(left, above[i], upLeft)][filter];
      if (predictor === undefined) throw new Error(`bad PNG filter ${filter}`);
      row[i] = (source[i] + predictor) & 0xff;
    }
  }

  // Samples to RGBA.
  const rgba = Buffer.alloc(width * height * 4);
  const sample = (row, index) => {
    if (depth === 8) return row[index];
    const bit = index * depth;
    return (row[bit >> 3] >> (8 - depth - (bit & 7))) & ((1 << depth) - 1);
  };
  for (let y = 0; y < height; ++y) {
    const row = rows.subarray(y * stride, (y + 1) * stride);
    for (let x = 0; x < width; ++x) {
      const out = (y * width + x) * 4;
      if (type === 3) {
        const index = sample(row, x);
        if (!palette || 3 * index + 2 >= palette.length) throw new Error('PNG colour outside its palette');
        palette.copy(rgba, out, 3 * index, 3 * index + 3);
        rgba[out + 3] = 255;
      } else {
        row.copy(rgba, out, x * channels, x * channels + 3);
        rgba[out + 3] = type === 6 ? row[x * channels + 3] : 255;
      }
    }
  }
  return { width, height, rgba };
}
