// The page's core under Node.js: one frame's work in WebAssembly (the frame and its draw list read
// out, as the page does before it paints) on the busiest 81 x 61 board of pace_bench (a fifth of it
// falling objects and creatures, the player walled in), and the size of the page as a server would
// send it compressed: every file of build-web the page loads, gzip -9.
//
//   node bench/web/frame_bench.js [BUILD_WEB] [FRAMES]
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const root = path.resolve(process.argv[2] || 'build-web');
const frames = Number(process.argv[3] || 20000);
const maze = fs.readFileSync(path.join(__dirname, 'busiest-81x61.maz'));

function pageFiles(folder, prefix = '') {
  const files = [];
  for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
    const name = prefix + entry.name;
    if (entry.isDirectory()) {
      if (['cmake', 'node', 'tools'].includes(name)) continue;  // the build's, not the page's
      files.push(...pageFiles(path.join(folder, entry.name), name + '/'));
    } else if (!/^screenshot.*\.png$/.test(name)) {  // the browser test's, not the page's
      files.push(name);
    }
  }
  return files;
}

async function main() {
  const createPebbrix = require(path.join(root, 'pebbrix.js'));
  const core = await createPebbrix({ wasmBinary: fs.readFileSync(path.join(root, 'pebbrix.wasm')) });
  const at = core._malloc(maze.length);
  core.HEAPU8.set(maze, at);
  const load = () => {
    if (!core.ccall('pb_load', 'number', ['number', 'number', 'string'], [at, maze.length, 'busiest.maz']))
      throw new Error('the bench maze cannot be read');
    core._pb_start(7);
  };
  load();
  const times = [], ticks = [];
  let squares = 0;
  for (let i = 0; i < frames; i++) {
    if (!core._pb_running()) load();  // keep the board busy
    const start = process.hrtime.bigint();
    const ran = core._pb_frame();
    const count = core._pb_draw_count();
    const draws = core.HEAP32.subarray(core._pb_draws() >> 2, (core._pb_draws() >> 2) + 4 * count);
    squares += draws.length / 4;
    core._pb_clear_draws();
    times.push(Number(process.hrtime.bigint() - start) / 1e6);
    ticks.push((ran & 2) !== 0);
  }
  const skip = Math.floor(frames / 10);
  const tickTimes = times.filter((t, i) => i >= skip && ticks[i]);
  const warm = times.slice(skip).sort((a, b) => a - b);
  const at_ = (q) => warm[Math.min(warm.length - 1, Math.floor(q * warm.length))];
  const mean = warm.reduce((s, t) => s + t, 0) / warm.length;
  console.log(`busiest 81x61, ${frames} frames (the first tenth left out as warm-up), ` +
    `${Math.round(squares / frames)} squares drawn a frame`);
  console.log(`  a frame: mean ${mean.toFixed(3)} ms, median ${at_(0.5).toFixed(3)} ms, ` +
    `99th percentile ${at_(0.99).toFixed(3)} ms, most ${warm[warm.length - 1].toFixed(3)} ms`);
  const tickMean = tickTimes.reduce((s, t) => s + t, 0) / tickTimes.length;
  console.log(`  of them the frames that run a tick (1 in ${Math.round(warm.length / tickTimes.length)}): ` +
    `mean ${tickMean.toFixed(3)} ms`);

  let raw = 0, packed = 0;
  const files = pageFiles(root);
  for (const name of files) {
    const bytes = fs.readFileSync(path.join(root, name));
    raw += bytes.length;
    packed += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
  console.log(`the page: ${files.length} files, ${mb(raw)}, ${mb(packed)} compressed (gzip -9)`);
}
main();
