// The page in a real browser: Debian's chromium, headless, drives the page served from build-web
// on this machine only. The chooser lists the whole collection; the first maze, watched with its
// shipped replay, is won ("Gratulacje !", then "Koniec"); a key walks the miner in a game played;
// a hint comes from the worker; bad files are refused with the desktop's message; a maze opens
// from a link made as the designer's "Udostępnij" makes it (the native build's share-link).
// Screenshots of the won game and of the chooser are left in build-web/screenshot.png
// and screenshot-chooser.png (or SCREENSHOT and SCREENSHOT's -chooser.png).
//
//   node tests/web/page_test.js BUILD_WEB [SCREENSHOT.png]
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const root = path.resolve(process.argv[2] || 'build-web');
const screenshot = path.resolve(process.argv[3] || path.join(root, 'screenshot.png'));
const source = path.resolve(__dirname, '../..');
const { chromium } = require(path.join(root, 'tools/node_modules/playwright-core'));

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.json': 'application/json', '.wasm': 'application/wasm', '.png': 'image/png', '.wav': 'audio/wav' };

// The page's files, and nothing above them.
function serve() {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const results = [];
async function check(name, body) {
  try {
    await body();
    results.push([name, true]);
    console.log('ok    ' + name);
  } catch (e) {
    results.push([name, false]);
    console.log('FAIL  ' + name + ': ' + (e && e.message ? e.message.split('\n')[0] : e));
  }
}
function expect(condition, what) {
  if (!condition) throw new Error(what);
}

// The message box's text, once it shows (and a screenshot of the page with it, when asked); then OK.
async function message(page, timeout = 30000, picture = null) {
  await page.waitForSelector('#messageBox:not([hidden])', { timeout });
  const text = await page.textContent('#messageText');
  if (picture) await page.screenshot({ path: picture });
  await page.click('#messageOk');
  return text;
}

const link = (bytes) => '#m=' + zlib.deflateSync(bytes).toString('base64url');

async function main() {
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pebbrix-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    viewport: { width: 1024, height: 720 },
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  // Nothing leaves this machine: a request anywhere else fails the test.
  const outside = [];
  context.on('request', (r) => { if (!r.url().startsWith(url) && !r.url().startsWith('blob:')) outside.push(r.url()); });
  const page = context.pages()[0] || await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('worker', (worker) => worker.on('console', (m) => {
    if (m.type() === 'error') errors.push('worker: ' + m.text());
  }));
  page.on('console', (m) => { if (process.env.PAGE_LOG) console.log('page: ' + m.text()); });
  page.on('worker', (w) => { if (process.env.PAGE_LOG) { console.log('worker ' + w.url()); w.on('console', (m) => console.log('worker: ' + m.text())); } });

  const collection = JSON.parse(fs.readFileSync(path.join(root, 'collection.json'), 'utf8'));
  const first = path.join(source, 'data/Maze/1-pierwsze-kroki/01-first-steps.maz');

  await check('the chooser shows every set and maze, with titles and pictures', async () => {
    await page.goto(url);
    await page.waitForSelector('body[data-ready]');
    const sets = await page.$$eval('.set h2', (hs) => hs.map((h) => h.textContent));
    expect(JSON.stringify(sets) === JSON.stringify(collection.map((s) => s.title)), 'sets ' + sets);
    const count = collection.reduce((n, s) => n + s.mazes.length, 0);
    expect(await page.locator('.maze').count() === count, 'not ' + count + ' mazes');
    expect(await page.textContent('.maze[data-name="01-first-steps"] .title') === 'Pierwsze kroki', 'title');
    // The pictures are drawn a few at a time: the last one too, from the game's tiles.
    await page.waitForFunction(() => [...document.querySelectorAll('.maze')].every((m) => m.dataset.size));
    expect(await page.textContent('.maze[data-name="01-first-steps"] .facts') !== '', 'facts');
    await page.screenshot({ path: screenshot.replace(/\.png$/, '-chooser.png') });
  });

  await check('a key walks the miner in a game played', async () => {
    await page.click('.maze[data-name="01-first-steps"]');
    await page.waitForSelector('#game:not([hidden])');
    const before = await page.evaluate(() => document.getElementById('board').toDataURL());
    for (let i = 0; i < 6; i++) {
      await page.keyboard.press('ArrowRight');
      await page.waitForTimeout(150);
    }
    await page.waitForTimeout(500);
    const after = await page.evaluate(() => document.getElementById('board').toDataURL());
    expect(before !== after, 'the board did not change');
    expect(/\d/.test(await page.textContent('#count')), 'no diamond count');
  });

  await check('a hint from the worker shows the way', async () => {
    await page.keyboard.press('h');
    await page.waitForSelector('#hintBox:not([hidden])');
    expect(await page.isVisible('#hintCancel'), 'no Anuluj');
    await page.waitForSelector('#hintBox', { state: 'hidden', timeout: 60000 }).catch(async (e) => {
      throw new Error('still searching: ' + await page.textContent('#hintProgress'));
    });
    expect(!await page.isVisible('#messageBox'), 'no hint: ' + await page.textContent('#messageText'));
    const painted = await page.evaluate(() => {
      const layer = document.getElementById('hintLayer');
      const data = layer.getContext('2d').getImageData(0, 0, layer.width, layer.height).data;
      for (let i = 3; i < data.length; i += 4) if (data[i]) return true;
      return false;
    });
    expect(painted, 'no arrows');
    expect(await page.isVisible('#pausedLabel'), 'the game goes on under the hint');
    await page.keyboard.press('ArrowDown');  // a step moves on from the hint
    await page.waitForFunction(() => document.getElementById('pausedLabel').hidden);
  });

  await check('01-first-steps watched with its replay is won: "Gratulacje !", then "Koniec"', async () => {
    for (let i = 0; i < 5; i++) await page.keyboard.press('+');  // slowdown 1
    await page.setInputFiles('#fileInput', path.join(source, 'tests/solutions/1-pierwsze-kroki/01-first-steps.in'));
    await page.waitForSelector('#replayLabel:not([hidden])');
    expect(await message(page, 60000, screenshot) === 'Gratulacje !', 'no win');
    expect(await message(page) === 'Koniec', 'no end');
    expect(await page.isHidden('#nextButton'), 'a replay watched counts as a win');
  });

  await check('bad files are refused with the desktop\'s message', async () => {
    const cases = [
      ['pusty.maz', '', 'Plik "pusty.maz": plik kończy się w nagłówku (przeczytano 0 z 3 liczb).'],
      ['zly.maz', 'to nie jest labirynt\n', 'Plik "zly.maz", wiersz 1: nieprawidłowy format liczby "to".'],
    ];
    for (const [name, content, expected] of cases) {
      await page.setInputFiles('#fileInput', { name, mimeType: 'application/octet-stream', buffer: Buffer.from(content) });
      const said = await message(page);
      expect(said === expected, name + ': ' + said);
    }
  });

  await check('a maze dropped on the page plays, a bad one is refused', async () => {
    await page.click('#chooserButton');
    const drop = (name, bytes) => page.evaluate(([name, bytes]) => {
      const data = new DataTransfer();
      data.items.add(new File([new Uint8Array(bytes)], name));
      document.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
    }, [name, [...bytes]]);
    await drop('zly.maz', Buffer.from('to nie jest labirynt\n'));
    expect(await message(page) === 'Plik "zly.maz", wiersz 1: nieprawidłowy format liczby "to".', 'bad drop');
    expect(await page.isVisible('#chooser'), 'a bad drop left the chooser');
    await drop('pierwszy.maz', fs.readFileSync(first));
    await page.waitForSelector('#game:not([hidden])');
    expect(await page.textContent('#count') === '8', 'not the first maze\'s quota, 8');
  });

  await check('a maze opens from a link, its hint can be cancelled, and a broken link says so', async () => {
    const maze = path.join(source, 'data/Maze/4-wielkie-wyprawy');
    const file = path.join(maze, fs.readdirSync(maze).filter((f) => f.endsWith('.maz')).sort()[0]);
    // The link as the designer's "Udostępnij" makes it (the native build's share-link).
    const made = require('child_process').execFileSync(path.join(source, 'build/bin/share-link'),
      [file, url]).toString().trim();
    expect(made.startsWith(url + '#m='), 'the designer\'s link: ' + made);
    await page.goto(made);
    await page.waitForSelector('#game:not([hidden])');
    const [width, height] = (await page.evaluate(() => {
      const b = document.getElementById('board');
      return [b.width, b.height];
    }));
    const [maxX, maxY] = fs.readFileSync(file, 'latin1').split(/\s+/).filter((t) => t).map(Number);
    expect(width === 32 * (maxX + 1) && height === 32 * (maxY + 1), 'board ' + width + ' × ' + height);
    expect(/\d/.test(await page.textContent('#count')), 'no count');
    // A hint on the bench's busiest board searches for seconds: Anuluj stops it, and the game
    // goes on.
    await page.goto(url + link(fs.readFileSync(path.join(source, 'bench/web/busiest-81x61.maz'))));
    await page.waitForFunction(() => document.getElementById('board').width === 81 * 32);
    await page.keyboard.press('h');
    await page.waitForSelector('#hintBox:not([hidden])');
    await page.click('#hintCancel');
    expect(await page.isHidden('#hintBox') && await page.isHidden('#pausedLabel'), 'Anuluj left the game stopped');
    await page.goto(url + link(fs.readFileSync(first)).slice(0, 20));
    expect((await message(page)).startsWith('Link nie zawiera labiryntu'), 'a broken link was taken');
  });

  await check('nothing was asked of any other host, and the page raised no error', async () => {
    expect(outside.length === 0, 'requests: ' + outside.join(' '));
    expect(errors.length === 0, 'errors: ' + errors.join(' | '));
  });

  await context.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
  const failed = results.filter(([, ok]) => !ok).length;
  console.log(`page: ${results.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
