// Pebbrix in the browser: the chooser, a game played frame by frame through the WebAssembly core
// (pebbrix.js), the board scaled to the window with crisp pixels, the sounds, the hint from a
// worker, mazes opened from a file, a drop or a link (#m=DATA: base64url of the zlib stream of
// the .maz file's bytes). Nothing is sent anywhere: wins and settings stay in localStorage.
'use strict';

const SIDE = 32;
const $ = (id) => document.getElementById(id);
const storage = {
  get(key, fallback) {
    try { const v = localStorage.getItem('pebbrix.' + key); return v === null ? fallback : JSON.parse(v); }
    catch (e) { return fallback; }
  },
  set(key, value) {
    try { localStorage.setItem('pebbrix.' + key, JSON.stringify(value)); } catch (e) { /* full or off */ }
  },
};

let core = null;          // the WebAssembly module
let tiles = null;         // the tile pictures, a row per list
let collection = [];      // the sets, as collection.json lists them
const page = {
  maze: null,             // {bytes, name, set, index}: the maze loaded
  inGame: false,          // a game is shown (running, or its messages still up)
  messages: [],           // the game's messages still to be shown; frames wait for them
  pausedBeforeHint: false,
  showingHint: false,
  lastTime: 0,
  owed: 0,                // milliseconds of frames not yet run
};

// ---- The core ---------------------------------------------------------------------------------

function withBytes(bytes, call) {
  const at = core._malloc(Math.max(1, bytes.length));
  core.HEAPU8.set(bytes, at);
  try { return call(at, bytes.length); } finally { core._free(at); }
}
const text = (pointer) => core.UTF8ToString(pointer);
const api = {};
function bindCore() {
  const fns = {
    load: ['number', ['number', 'number', 'string']], error: ['number', []],
    columns: ['number', []], rows: ['number', []], start: [null, ['number']],
    restart: ['number', ['number']], watch: ['number', ['number', 'number', 'string', 'number']],
    frame: ['number', []], messages: ['number', []], heard: ['number', []],
    event_name: ['number', ['number']], key: [null, ['number']], click: [null, ['number', 'number']],
    quit: [null, []], pause: [null, ['number']], paused: ['number', []],
    set_slowdown: [null, ['number']], slowdown: ['number', []], running: ['number', []],
    watching: ['number', []], won: ['number', []], hinted: ['number', []], ticks: ['number', []],
    draws: ['number', []], draw_count: ['number', []], clear_draws: [null, []], redraw: [null, []],
    count_text: ['number', []], count_colour: ['number', []], replay: ['number', []],
    preview: ['number', ['number', 'number']], preview_draws: ['number', []],
    preview_draw_count: ['number', []], preview_columns: ['number', []], preview_rows: ['number', []],
    position_replay: ['number', []], show_hint: ['number', ['string']],
  };
  for (const [name, [result, args]] of Object.entries(fns)) api[name] = core.cwrap('pb_' + name, result, args);
}

// Draws `count` squares from the list at `pointer` (list, x, y, picture) onto `ctx`.
function drawSquares(ctx, pointer, count) {
  const draws = core.HEAP32.subarray(pointer >> 2, (pointer >> 2) + 4 * count);
  for (let i = 0; i < draws.length; i += 4) {
    const list = draws[i], x = draws[i + 1], y = draws[i + 2], index = draws[i + 3];
    ctx.fillStyle = '#fff';
    ctx.fillRect(x, y, SIDE, SIDE);
    if (list >= 0 && list < tiles.height / SIDE && index >= 0 && index < tiles.width / SIDE)
      ctx.drawImage(tiles, index * SIDE, list * SIDE, SIDE, SIDE, x, y, SIDE, SIDE);
  }
}

// ---- Progress: wins by the maze's content ----------------------------------------------------

function contentKey(bytes) {  // a 53-bit hash of the file's bytes
  let h1 = 0xdeadbeef, h2 = 0x41c6ce57;
  for (const b of bytes) {
    h1 = Math.imul(h1 ^ b, 2654435761);
    h2 = Math.imul(h2 ^ b, 1597334677);
  }
  h1 = Math.imul(h1 ^ (h1 >>> 16), 2246822507) ^ Math.imul(h2 ^ (h2 >>> 13), 3266489909);
  h2 = Math.imul(h2 ^ (h2 >>> 16), 2246822507) ^ Math.imul(h1 ^ (h1 >>> 13), 3266489909);
  return (4294967296 * (2097151 & h2) + (h1 >>> 0)).toString(36);
}
const wins = () => storage.get('wins', {});
function recordWin(bytes, ticks, hinted, replay) {
  const all = wins(), key = contentKey(bytes), old = all[key];
  if (!old || ticks < old.ticks || (old.hinted && !hinted))
    all[key] = {ticks, hinted, replay};
  storage.set('wins', all);
}

// ---- Sounds ----------------------------------------------------------------------------------

const sounds = {context: null, buffers: {}, on: storage.get('sound', true)};
function wakeSounds() {  // browsers start sound only after a gesture of the player
  if (sounds.context || !window.AudioContext) return;
  sounds.context = new AudioContext();
  for (let e = 0; e < 10; e++) {
    const name = text(api.event_name(e));
    fetch('snd/' + name + '.wav').then((r) => r.arrayBuffer())
      .then((data) => sounds.context.decodeAudioData(data))
      .then((buffer) => { sounds.buffers[e] = buffer; }).catch(() => {});
  }
}
function play(heard) {  // each kind of sound once a frame
  if (!sounds.on || !sounds.context || !heard) return;
  for (let e = 0; e < 10; e++) {
    if (!(heard & (1 << e)) || !sounds.buffers[e]) continue;
    const source = sounds.context.createBufferSource();
    source.buffer = sounds.buffers[e];
    source.connect(sounds.context.destination);
    source.start();
  }
}

// ---- The board ---------------------------------------------------------------------------------

const board = $('board'), boardContext = board.getContext('2d', {alpha: false});
const hintLayer = $('hintLayer');

// The largest size at which the board fits the window: whole pixels from 1× up, crisp below.
function fitBoard() {
  if ($('game').hidden) return;
  const room = $('game').getBoundingClientRect();
  const scale = Math.min(room.width / board.width, room.height / board.height);
  const zoom = scale >= 1 ? Math.floor(scale) : scale;
  for (const c of [board, hintLayer]) {
    c.style.width = Math.floor(board.width * zoom) + 'px';
    c.style.height = Math.floor(board.height * zoom) + 'px';
  }
}
window.addEventListener('resize', fitBoard);

function flushDraws() {
  const count = api.draw_count();
  if (count) drawSquares(boardContext, api.draws(), count);
  api.clear_draws();
}

function showCount() {
  const count = $('count');
  count.textContent = text(api.count_text());
  count.style.color = '#' + api.count_colour().toString(16).padStart(6, '0');
  if (count.style.color === 'rgb(0, 0, 0)') count.style.color = '';
}

function showControls() {
  const running = page.inGame && api.running();
  $('pausedLabel').hidden = !(running && api.paused());
  $('pauseButton').disabled = !running;
  $('restartButton').disabled = !running || api.watching();
  $('hintButton').disabled = !running || api.watching();
  $('slowdownValue').textContent = api.slowdown();
  const watching = running && api.watching();
  $('replayLabel').hidden = !watching;
  if (watching) $('replayLabel').textContent = 'Powtórka ' + api.ticks();
}

// ---- A game --------------------------------------------------------------------------------

const seed = () => (Math.random() * 0x100000000) >>> 0;

// Loads a maze's bytes; the desktop's message when it cannot be read. True when loaded.
function loadMaze(bytes, name, where) {
  if (!withBytes(bytes, (at, n) => api.load(at, n, name))) {
    showMessageBox(text(api.error()));
    return false;
  }
  page.maze = Object.assign({bytes, name}, where || {});
  board.width = hintLayer.width = api.columns() * SIDE;
  board.height = hintLayer.height = api.rows() * SIDE;
  boardContext.fillStyle = '#fff';
  boardContext.fillRect(0, 0, board.width, board.height);
  flushDraws();
  clearHint();
  $('chooser').hidden = true;
  $('game').hidden = false;
  $('nextButton').hidden = true;
  fitBoard();
  return true;
}

function beginGame() {
  page.inGame = true;
  page.watching = !!api.watching();
  page.messages = [];
  page.owed = 0;
  showCount();
  showControls();
  board.focus();
}

function playMaze(bytes, name, where) {
  if (!loadMaze(bytes, name, where)) return;
  api.start(seed());
  beginGame();
}

function watchReplay(bytes, name) {
  if (!page.maze) return;
  if (!withBytes(bytes, (at, n) => api.watch(at, n, name, seed()))) {
    showMessageBox(text(api.error()));
    return;
  }
  loadMazeView();
  flushDraws();
  beginGame();
}

function loadMazeView() {
  $('chooser').hidden = true;
  $('game').hidden = false;
  fitBoard();
}

function restart() {
  if (!page.inGame || !api.running() || api.watching() || page.messages.length) return;
  cancelHint(false);
  if (api.restart(seed())) {
    clearHint();
    flushDraws();
    beginGame();
  }
}

function runFrames(now) {
  requestAnimationFrame(runFrames);
  const elapsed = Math.min(250, now - (page.lastTime || now));
  page.lastTime = now;
  if (!page.inGame || page.messages.length || !api.running() || api.paused()) {
    page.owed = 0;
    return;
  }
  const delay = 5 * api.slowdown();
  page.owed += elapsed;
  let heard = 0;
  for (let n = 0; page.owed >= delay && n < 50; n++) {
    page.owed -= delay;
    const ran = api.frame();
    heard |= api.heard();
    const said = text(api.messages());
    if (said) page.messages.push(...said.split('\n').filter((m) => m));
    if (!(ran & 1) || page.messages.length || !api.running()) break;
  }
  flushDraws();
  showCount();
  play(heard);
  showControls();
  if (page.messages.length) showNextMessage();
  else if (!api.running()) endGame();
}

function endGame() {
  if (!page.inGame) return;
  page.inGame = false;
  const maze = page.maze;
  if (api.won() && !page.watching) {  // a replay watched wins nothing
    recordWin(maze.bytes, api.ticks(), !!api.hinted(), text(api.replay()));
    const next = nextMaze(maze);
    if (next) {
      $('nextButton').textContent = 'Dalej: ' + next.entry.name;
      $('nextButton').title = next.entry.title;
      $('nextButton').hidden = false;
      $('nextButton').onclick = () => playEntry(next.set, next.index);
      $('nextButton').focus();
    }
  }
  showControls();
  refreshChooser();
}

// ---- Messages: the game waits for each -------------------------------------------------------

function showMessageBox(message, then) {
  $('messageText').textContent = message;
  $('messageBox').hidden = false;
  $('messageOk').focus();
  $('messageOk').onclick = () => {
    $('messageBox').hidden = true;
    board.focus();
    if (then) then();
  };
}
function showNextMessage() {
  if ($('messageBox').hidden === false) return;
  showMessageBox(page.messages[0], () => {
    page.messages.shift();
    if (page.messages.length) showNextMessage();
    else if (!api.running()) endGame();
  });
}

// ---- Pause, speed, keys, clicks, touch --------------------------------------------------------

function setPaused(paused) {
  if (!page.inGame || !api.running()) return;
  api.pause(paused ? 1 : 0);
  if (!paused) {
    clearHint();
    cancelHint(false);
  }
  showControls();
}
function changeSlowdown(by) {
  api.set_slowdown(Math.max(1, Math.min(40, api.slowdown() + by)));
  storage.set('slowdown', api.slowdown());
  showControls();
}

const gameKeys = {ArrowLeft: 0, ArrowUp: 1, ArrowRight: 2, ArrowDown: 3, Escape: 4};
function takeKey(key) {
  if (!page.inGame) return;
  if (page.showingHint && key !== undefined) setPaused(false);  // a step on from the hint
  if (api.paused()) return;
  api.key(key);
}
document.addEventListener('keydown', (e) => {
  wakeSounds();
  if (!$('messageBox').hidden) {
    if (e.key === 'Enter' || e.key === 'Escape' || e.key === ' ') { e.preventDefault(); $('messageOk').click(); }
    return;
  }
  if (!$('hintBox').hidden) {
    if (e.key === 'Escape') { e.preventDefault(); cancelHint(true); }
    return;
  }
  if (!page.inGame) return;
  const repeated = e.repeat;
  switch (e.key) {
    case 'p': case 'P': case ' ':
      e.preventDefault();
      if (!repeated) setPaused(!api.paused());
      return;
    case 'F5':
      e.preventDefault();
      if (!repeated) restart();
      return;
    case '+': case '=':
      e.preventDefault();
      changeSlowdown(-1);
      return;
    case '-': case '−':
      e.preventDefault();
      changeSlowdown(+1);
      return;
    case 'h': case 'H':
      if (!repeated && !api.watching()) askHint();
      return;
  }
  if (e.key in gameKeys) {
    e.preventDefault();
    takeKey(gameKeys[e.key]);
  }
});

// A board pixel from a point on the screen.
function boardPoint(clientX, clientY) {
  const r = board.getBoundingClientRect();
  return [Math.floor((clientX - r.left) * board.width / r.width),
    Math.floor((clientY - r.top) * board.height / r.height)];
}
function takeClick(x, y) {
  if (!page.inGame) return;
  if (page.showingHint) setPaused(false);
  if (!api.paused()) api.click(x, y);
}
board.addEventListener('mousedown', (e) => {
  wakeSounds();
  if (e.button === 0) takeClick(...boardPoint(e.clientX, e.clientY));
});
// A swipe is an arrow key; a tap, a click.
let touch = null;
$('stage').addEventListener('touchstart', (e) => {
  wakeSounds();
  const t = e.changedTouches[0];
  touch = {x: t.clientX, y: t.clientY};
  e.preventDefault();
}, {passive: false});
$('stage').addEventListener('touchend', (e) => {
  if (!touch) return;
  const t = e.changedTouches[0], dx = t.clientX - touch.x, dy = t.clientY - touch.y;
  const start = touch;
  touch = null;
  e.preventDefault();
  if (Math.max(Math.abs(dx), Math.abs(dy)) < 24) takeClick(...boardPoint(start.x, start.y));
  else if (Math.abs(dx) > Math.abs(dy)) takeKey(dx > 0 ? 2 : 0);
  else takeKey(dy > 0 ? 3 : 1);
}, {passive: false});

// ---- The hint: the solver in a worker, its searches one after another --------------------------

const hint = {worker: null, asked: false};
function askHint() {
  if (hint.asked || !page.inGame || !api.running() || api.watching()) return;
  page.pausedBeforeHint = api.paused() && !page.showingHint;
  api.pause(1);
  clearHint();
  showControls();
  hint.asked = true;
  if (!hint.worker) hint.worker = new Worker('hint-worker.js');
  hint.worker.onmessage = (e) => {
    if (e.data.progress) {
      const [states, seconds] = e.data.progress;
      $('hintProgress').textContent =
        'Sprawdzone stany: ' + states + '   Czas: ' + seconds.toFixed(1).replace('.', ',') + ' s';
      return;
    }
    hintAnswered(e.data.answer);
  };
  $('hintProgress').textContent = 'Sprawdzone stany: 0   Czas: 0,0 s';
  $('hintBox').hidden = false;
  $('hintCancel').focus();
  hint.worker.postMessage({maze: page.maze.bytes, replay: text(api.position_replay()), seconds: 10});
}
function cancelHint(resume) {
  if (!hint.asked) return;
  hint.asked = false;
  hint.worker.terminate();  // the search stops at once; a new worker for the next hint
  hint.worker = null;
  $('hintBox').hidden = true;
  if (resume && !page.pausedBeforeHint) setPaused(false);
  board.focus();
}
function hintAnswered(answer) {
  hint.asked = false;
  $('hintBox').hidden = true;
  const lines = answer.trim().split('\n');
  if (!page.inGame || !api.running() || !api.paused()) return;
  if (lines[0] === 'found') {
    const path = text(api.show_hint(lines.slice(1).join('\n'))).trim();
    showHint(path ? path.split('\n').map((l) => l.split(' ').map(Number)) : []);
    return;
  }
  showMessageBox(lines[0] === 'not-winnable' ? 'Nie da się już wygrać' : 'Nie znalazłem podpowiedzi',
    () => { if (!page.pausedBeforeHint) setPaused(false); });
}
// Arrows over the board: the next steps, the first one in orange.
function showHint(path) {
  page.showingHint = true;
  const ctx = hintLayer.getContext('2d');
  ctx.clearRect(0, 0, hintLayer.width, hintLayer.height);
  const delta = {1: [1, 0], 2: [0, -1], 3: [-1, 0], 4: [0, 1]};
  path.forEach(([x, y, direction], i) => {
    const [dx, dy] = delta[direction] || [0, 0];
    const cx = x * SIDE + SIDE / 2, cy = y * SIDE + SIDE / 2;
    ctx.save();
    ctx.translate(cx + dx * SIDE / 2, cy + dy * SIDE / 2);
    ctx.rotate(Math.atan2(dy, dx));
    ctx.fillStyle = i === 0 ? '#ff8c00' : '#ffffffcc';
    ctx.strokeStyle = '#000';
    ctx.lineWidth = 2;
    ctx.beginPath();
    ctx.moveTo(12, 0); ctx.lineTo(-6, -10); ctx.lineTo(-2, 0); ctx.lineTo(-6, 10); ctx.closePath();
    ctx.stroke();
    ctx.fill();
    ctx.restore();
  });
}
function clearHint() {
  page.showingHint = false;
  hintLayer.getContext('2d').clearRect(0, 0, hintLayer.width, hintLayer.height);
}

// ---- The chooser ---------------------------------------------------------------------------

const encoder = new TextEncoder();
function entryBytes(set, index) { return encoder.encode(collection[set].mazes[index].text); }
function playEntry(set, index) {
  const entry = collection[set].mazes[index];
  playMaze(entryBytes(set, index), entry.name + '.maz', {set, index});
}
function nextMaze(maze) {
  if (maze.set === undefined) return null;
  let set = maze.set, index = maze.index + 1;
  if (index >= collection[set].mazes.length) { set += 1; index = 0; }
  if (set >= collection.length) return null;
  return {set, index, entry: collection[set].mazes[index]};
}

function drawPreview(canvas, bytes) {
  if (!withBytes(bytes, (at, n) => api.preview(at, n))) return;
  const full = document.createElement('canvas');
  full.width = api.preview_columns() * SIDE;
  full.height = api.preview_rows() * SIDE;
  drawSquares(full.getContext('2d', {alpha: false}), api.preview_draws(), api.preview_draw_count());
  const item = canvas.closest('.maze');
  if (item) {
    item.dataset.size = api.preview_columns() + ' × ' + api.preview_rows();
    refreshChooser(item);
  }
  const scale = Math.min(canvas.width / full.width, canvas.height / full.height);
  const ctx = canvas.getContext('2d');
  ctx.fillStyle = '#222';
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  ctx.imageSmoothingEnabled = true;
  const w = full.width * scale, h = full.height * scale;
  ctx.drawImage(full, (canvas.width - w) / 2, (canvas.height - h) / 2, w, h);
}

function buildChooser() {
  const sets = $('sets');
  sets.textContent = '';
  const previews = [];
  collection.forEach((set, s) => {
    const section = document.createElement('section');
    section.className = 'set';
    const heading = document.createElement('h2');
    heading.textContent = set.title;
    const list = document.createElement('ul');
    list.className = 'mazes';
    set.mazes.forEach((entry, i) => {
      const item = document.createElement('li');
      item.className = 'maze';
      item.tabIndex = 0;
      item.dataset.set = s;
      item.dataset.index = i;
      item.dataset.name = entry.name;
      const canvas = document.createElement('canvas');
      canvas.width = 192;
      canvas.height = 144;
      const about = document.createElement('div');
      about.innerHTML = '<div class="title"></div><div class="idea"></div><div class="facts"></div>';
      about.querySelector('.title').textContent = entry.title;
      about.querySelector('.idea').textContent = entry.idea;
      item.append(canvas, about);
      item.addEventListener('click', () => playEntry(s, i));
      item.addEventListener('keydown', (e) => { if (e.key === 'Enter') playEntry(s, i); });
      list.append(item);
      previews.push([canvas, s, i]);
    });
    section.append(heading, list);
    sets.append(section);
  });
  refreshChooser();
  // It opens on the first maze not won yet.
  const all = wins();
  const first = [...document.querySelectorAll('.maze')].find((item) =>
    !all[contentKey(encoder.encode(collection[item.dataset.set].mazes[item.dataset.index].text))]);
  if (first && first !== document.querySelector('.maze')) first.scrollIntoView({block: 'center'});
  if (first) first.focus({preventScroll: true});
  // The pictures a few at a time, so that the list shows at once.
  const drawSome = () => {
    for (const [canvas, s, i] of previews.splice(0, 6)) drawPreview(canvas, entryBytes(s, i));
    if (previews.length) setTimeout(drawSome, 0);
  };
  drawSome();
}

// The ✔, the fewest ticks and the par of each maze.
function refreshChooser(only) {
  const all = wins();
  for (const item of only ? [only] : document.querySelectorAll('.maze')) {
    const entry = collection[item.dataset.set].mazes[item.dataset.index];
    const won = all[contentKey(encoder.encode(entry.text))];
    const facts = item.querySelector('.facts');
    facts.textContent = (won ? '✔ ' + (won.hinted ? 'wygrana z podpowiedzią' : 'wygrana') + ' · ' : '') +
      (item.dataset.size ? 'Rozmiar: ' + item.dataset.size + ' · ' : '') +
      'Twoje ticki: ' + (won ? won.ticks : '–') + ' · Par: ' + (entry.par === null ? '–' : entry.par);
    item.querySelector('.title').classList.toggle('won', !!won);
  }
}

function showChooser() {
  if (page.inGame && api.running()) {
    cancelHint(false);
    api.quit();
    page.inGame = false;
  }
  $('game').hidden = true;
  $('chooser').hidden = false;
  $('nextButton').hidden = true;
  showControls();
  refreshChooser();
}

// ---- Files: the picker, a drop, a link -------------------------------------------------------

async function openFile(file) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  if (/\.in$/i.test(file.name) && page.maze) watchReplay(bytes, file.name);
  else playMaze(bytes, file.name);
}
$('openButton').addEventListener('click', () => $('fileInput').click());
$('fileInput').addEventListener('change', () => {
  const file = $('fileInput').files[0];
  $('fileInput').value = '';
  if (file) openFile(file);
});
document.addEventListener('dragover', (e) => { e.preventDefault(); document.body.classList.add('dragging'); });
document.addEventListener('dragleave', () => document.body.classList.remove('dragging'));
document.addEventListener('drop', (e) => {
  e.preventDefault();
  document.body.classList.remove('dragging');
  const file = e.dataTransfer.files[0];
  if (file) openFile(file);
});

// #m=DATA: base64url without padding of the zlib stream of the .maz file's bytes.
async function mazeFromLink() {
  const found = /^#m=([A-Za-z0-9_-]+)$/.exec(location.hash);
  if (!found) return false;
  const base64 = found[1].replace(/-/g, '+').replace(/_/g, '/');
  try {
    const packed = Uint8Array.from(atob(base64 + '='.repeat((4 - base64.length % 4) % 4)), (c) => c.charCodeAt(0));
    const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('deflate'));
    const bytes = new Uint8Array(await new Response(stream).arrayBuffer());
    playMaze(bytes, 'link.maz');
  } catch (e) {
    showMessageBox('Link nie zawiera labiryntu: jego dane są uszkodzone.');
  }
  return true;
}
window.addEventListener('hashchange', mazeFromLink);

// ---- Start -----------------------------------------------------------------------------------

$('chooserButton').addEventListener('click', showChooser);
$('restartButton').addEventListener('click', restart);
$('pauseButton').addEventListener('click', () => setPaused(!api.paused()));
$('hintButton').addEventListener('click', askHint);
$('hintCancel').addEventListener('click', () => cancelHint(true));
$('fasterButton').addEventListener('click', () => changeSlowdown(-1));
$('slowerButton').addEventListener('click', () => changeSlowdown(+1));
$('soundBox').checked = sounds.on;
$('soundBox').addEventListener('change', () => {
  sounds.on = $('soundBox').checked;
  storage.set('sound', sounds.on);
  wakeSounds();
});
board.tabIndex = 0;

async function start() {
  const picture = new Image();
  picture.src = 'tiles.png';
  const [module, sets] = await Promise.all([createPebbrix(), fetch('collection.json').then((r) => r.json()),
    picture.decode()]);
  core = module;
  tiles = picture;
  collection = sets;
  bindCore();
  api.set_slowdown(storage.get('slowdown', 6));
  buildChooser();
  showControls();
  await mazeFromLink();
  document.body.dataset.ready = 'true';
  requestAnimationFrame(runFrames);
}
start();
