// The web page played in headless Chromium as a player plays it: keys typed
// on the page, the screen read back from the page's cells and canvas.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdtemp, readFile, readdir, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {answer, bootToHub, colours, play, rows, startBrowsing, type, typeAtOnce, waitFor, waitForMode} from './browser.js';

const {server, chromium} = await startBrowsing();

// A fresh page in a profile of its own, so no test sees another's saves.
async function open(search = '') {
  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  await page.goto(server.url + search);
  return {page, context, errors};
}

// A save file as every face writes it: 33 records of 128 bytes, slot n's
// value a little-endian float at (n - 1) * 128, 4,100 bytes in all.
function saveBytes(slots) {
  const bytes = Buffer.alloc(4100);
  for (const [slot, value] of Object.entries(slots)) bytes.writeFloatLE(value, (slot - 1) * 128);
  return bytes;
}

// The menu's load, from the hub back to the hub.
async function loadFromHub(page, name) {
  await play(page, [['9', ' 2) Load'], ['2', 'LOAD GAME NIMI'], [name, 'Loudaus suoritettu']]);
  await page.keyboard.press('Space');
  await waitFor(page, 'Minne tahdot mennä?');
}

test('boots to the hub with its text and colours, and takes an answer with ä', async () => {
  const {page, context, errors} = await open();
  await bootToHub(page);
  const shown = await rows(page);
  assert.equal(shown[0].trimEnd(), '                     Kalvenkuru  v. 1.1');
  assert.equal(shown[1].trimEnd(), '                     ▀▀▀▀▀▀▀▀▀▀');
  assert.equal(shown[2].trimEnd(), 'Kerros :  5');
  assert.equal(shown[9].trimEnd(), 'Minne tahdot mennä?');
  assert.equal(shown[20].trimEnd(), ' >');
  const colour = await colours(page);
  const table = [
    [1, 21, 7], [2, 21, 3], [2, 30, 3], [4, 0, 1], [5, 0, 3], [10, 0, 7], [11, 0, 9], [11, 18, 9], [12, 1, 7],
    [21, 1, 2],
  ];
  for (const [row, column, expected] of table) {
    assert.equal(colour[row - 1][column], expected, `colour at row ${row}, column ${column + 1}`);
  }
  assert.deepEqual(await page.evaluate(() => window.kalvenkuru.cursor()), {row: 21, column: 3});
  const text = await page.$eval('#screen-text', (element) => element.textContent);
  assert.ok(text.startsWith('                     Kalvenkuru  v. 1.1\n') && text.endsWith(' 9) *MENU*\n >'),
            'the screen\'s text is the canvas\'s text');

  await type(page, 'käsi');
  await waitFor(page, ' >käsi');
  assert.deepEqual((await colours(page))[20].slice(2, 6), [2, 2, 2, 2], 'the answer is echoed in green');
  await page.keyboard.press('Enter');
  await waitFor(page, ' >käsi');  // the pause after an unknown answer
  await play(page, [['9', '6) QUIT (suositellaan)']]);
  await answer(page, '6');
  await page.waitForFunction(() => window.kalvenkuru.ended !== null);
  assert.deepEqual(await page.evaluate(() => window.kalvenkuru.ended), {status: 0, note: ''});
  assert.ok((await rows(page)).some((row) => row.startsWith('>>> 6')), 'the last screen stays');
  assert.equal(await page.$eval('#ended', (element) => element.hidden), false, 'a button starts again');
  await page.click('#restart');
  await waitForMode(page, 'graphics');
  assert.equal(await page.evaluate(() => window.kalvenkuru.ended), null, 'a new game');
  assert.deepEqual(errors, []);
  await context.close();
});

test('the cursor blinks on a canvas of its own over its cell, then rests shown; the screen stays as it was', async () => {
  const {page, context, errors} = await open();
  await bootToHub(page);
  const look = () => page.evaluate(() => {
    const screen = document.querySelector('#screen');
    const cursor = document.querySelector('#frame .cursor');
    const {width, height} = screen;
    let sum = 0;
    const data = screen.getContext('2d').getImageData(0, 0, width, height).data;
    for (let i = 0; i < data.length; i += 4) sum = (sum * 31 + data[i] + data[i + 1] * 7 + data[i + 2] * 13) % 1e9;
    return {screen: screen.getBoundingClientRect().toJSON(), cursor: cursor.getBoundingClientRect().toJSON(),
            hidden: cursor.hidden, shown: getComputedStyle(cursor).visibility === 'visible', sum};
  });
  const first = await look();
  assert.equal(first.hidden, false);
  // The cursor's cell, row 21 and column 3, with a pixel of the screen's
  // 720 x 400 around it.
  const cell = {width: first.screen.width / 80, height: first.screen.height / 25};
  const pixel = first.screen.width / 720 + 1;
  const cellLeft = first.screen.left + 2 * cell.width;
  const cellTop = first.screen.top + 20 * cell.height;
  assert.ok(first.cursor.left >= cellLeft - pixel && first.cursor.right <= cellLeft + cell.width + pixel &&
            first.cursor.top >= cellTop - pixel && first.cursor.bottom <= cellTop + cell.height + pixel,
            `the cursor at ${JSON.stringify(first.cursor)} is over its cell`);
  const seen = [first];
  for (let i = 0; i < 8; ++i) {
    await new Promise((resolve) => setTimeout(resolve, 100));
    seen.push(await look());
  }
  assert.ok(seen.some(({shown}) => shown) && seen.some(({shown}) => !shown), 'the cursor blinks');
  assert.ok(seen.every(({sum}) => sum === first.sum), 'the blink leaves the screen\'s pixels as they were');
  // Ten seconds on, without a key, it rests shown.
  const session = await page.createCDPSession();
  const passed = new Promise((resolve) => session.once('Emulation.virtualTimeBudgetExpired', resolve));
  await session.send('Emulation.setVirtualTimePolicy', {policy: 'advance', budget: 10500});
  await passed;
  await session.send('Emulation.setVirtualTimePolicy', {policy: 'advance'});
  const rested = [];
  for (let i = 0; i < 4; ++i) {
    await new Promise((resolve) => setTimeout(resolve, 100));
    rested.push(await look());
  }
  assert.ok(rested.every(({shown, sum}) => shown && sum === first.sum), 'the cursor rests shown');
  assert.deepEqual(errors, []);
  await context.close();
});

test('the thin font is a setting: the letters change at once, the page remembers it, an address asks for either',
     async () => {
  const {page, context, errors} = await open();
  // The text screen's lit pixels, as the renderer gave them.
  const lit = () => page.evaluate(() => {
    const {data} = window.kalvenkuru.pixels();
    let count = 0;
    for (let i = 0; i < data.length; i += 4) if (data[i] + data[i + 1] + data[i + 2] > 0) count += 1;
    return count;
  });
  const switched = async () => {
    const presented = await page.evaluate(() => window.kalvenkuru.presented);
    await page.click('#thin-font');
    await page.waitForFunction((before) => window.kalvenkuru.presented > before, {}, presented);
    return lit();
  };
  await bootToHub(page);
  assert.equal(await page.$eval('#thin-font', (box) => box.checked), false, 'the bold font unless chosen');
  const text = await rows(page);
  const bold = await lit();
  const thin = await switched();
  assert.ok(thin < bold * 0.8, `the thin letters light ${thin} pixels, the bold ${bold}`);
  assert.deepEqual(await rows(page), text, 'the same screen');
  await play(page, [['9', ' 2) Load']]);  // the wait went on, the keys reach the game
  assert.ok(await lit() < bold, 'the next screens are thin too');

  await page.goto(server.url + '?font=bold');
  await page.waitForSelector('#continue[open]');
  assert.equal(await page.$eval('#thin-font', (box) => box.checked), false, 'the address asks for the bold font');
  await page.goto(server.url);
  await page.waitForSelector('#continue[open]');
  assert.equal(await page.$eval('#thin-font', (box) => box.checked), true, 'the choice is remembered');
  await page.keyboard.press('Escape');
  await waitForMode(page, 'graphics');
  await page.keyboard.press('Space');
  await waitForMode(page, 'text');
  const continued = await lit();
  assert.ok(await switched() > continued, 'the remembered font was the thin one');
  assert.deepEqual(errors, []);
  await context.close();
});

test('an answer that arrives at once is taken whole; of keys that come in a pause 15 are kept, with one beep',
     async () => {
  const {page, context, errors} = await open();
  await bootToHub(page);
  await play(page, [['3', 'Mitä haluat tehdä ?'], ['l', 'Mitä haluat lukea ?']]);
  await typeAtOnce(page, 'aikakoneen rakennusopas\r');
  await waitFor(page, 'Kirjassa on vain yksi lause');
  assert.ok((await rows(page)).some((row) => row.trimEnd() === 'Mitä haluat lukea ? aikakoneen rakennusopas'),
            'the answer is echoed whole');
  // The book's text waits in a pause, which the first of the keys ends.
  await typeAtOnce(page, 'k'.repeat(100));
  await waitFor(page, 'Mitä haluat tehdä ? k');
  assert.ok((await rows(page)).some((row) => row.trimEnd() === `Mitä haluat tehdä ? ${'k'.repeat(15)}`),
            'the prompt after the pause has 15 keys');
  const tones = await page.evaluate(() => window.kalvenkuru.tones);
  assert.deepEqual(tones.map((tone) => tone.frequency), [880], 'one beep for the keys beyond');
  assert.deepEqual(errors, []);
  await context.close();
});

const told = (page) => page.$$eval('#reader p', (lines) => lines.map((line) => line.textContent));

test('the live region tells the game\'s text as it is written, without the drawing', async () => {
  const {page, context} = await open();
  await page.click('#reader-toggle');
  await bootToHub(page);
  await answer(page, '7');
  await page.waitForFunction(() => window.kalvenkuru.waiting === 1);
  const lines = await told(page);
  assert.match(lines[0], /^\[Kuva: sairaala yöllä/, 'the opening picture in words');
  assert.equal(lines[1], 'Enter jatkaa.', 'a page that waits for a key says so');
  assert.ok(lines.includes('Ohjeet:'));
  const hub = lines.lastIndexOf('                     Kalvenkuru  v. 1.1');
  assert.deepEqual(lines.slice(hub + 1, hub + 3), ['Kerros :  5', '···']);
  assert.ok(lines.slice(hub).includes(' 9) *MENU*'));
  assert.deepEqual(lines.slice(-2), [' >', 'Ovi on lukossa, eikä sinulla muutenkaan ole halua palata sinne.'],
                   'the prompt, then what the answer did');
  assert.ok(!lines.some((line) => line.includes('▀')), 'underlines are not read out');
  await context.close();
});

test('the live region tells a hub come back to as its heading and choices, and the whole on request',
     async () => {
  const {page, context, errors} = await open();
  await page.click('#reader-toggle');
  await bootToHub(page);
  await play(page, [['1', 'Mitä haluat tehdä?'], ['p', 'Minne tahdot mennä?']]);
  const lines = await told(page);
  const back = lines.slice(lines.findLastIndex((line) => line.trim() === 'Mitä haluat tehdä?') + 1);
  assert.deepEqual(back, ['                     Kalvenkuru  v. 1.1', 'Kerros :  5', 'Minne tahdot mennä?',
                          ' 1) Toiletti', ' 2) Lepohuone', ' 3) Hissi', ' 4) Siivouskomero', ' 5) Kuulusteluhuone',
                          ' 6) Hullun huone #1', ' 7) Hullun huone #2 (sinun huoneesi)', ' 8) Vartijan koppi',
                          ' 9) *MENU*', ' >']);
  await page.click('#reader-again');
  const again = (await told(page)).slice(lines.length);
  assert.ok(again.some((line) => line.startsWith('Olet viidennessä kerroksessa.')), 'the description, on request');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'frame', 'the keys go back to the game');

  await page.click('#reader-verbose');
  await play(page, [['1', 'Mitä haluat tehdä?'], ['p', 'Minne tahdot mennä?']]);
  const verbose = (await told(page)).slice(lines.length + again.length);
  assert.ok(verbose.filter((line) => line.startsWith('Olet viidennessä kerroksessa.')).length === 1,
            'told whole every time');
  assert.deepEqual(errors, []);
  await context.close();
});

test('the live region tells the maze as the ways open next to the player', async () => {
  const {page, context, errors} = await open();
  const folder = await mkdtemp(join(tmpdir(), 'kalvenkuru-save-'));
  try {
    // In the basement (slot 27), the dungeon's lock open (slot 11) and its passage found (slot 12).
    await writeFile(join(folder, 'tunneli'), saveBytes({11: 1, 12: 1, 27: 1}));
    await page.click('#reader-toggle');
    await bootToHub(page);
    await (await page.$('#upload')).uploadFile(join(folder, 'tunneli'));
    await page.waitForFunction(() => document.querySelector('#saves-list').textContent.includes('tunneli'));
    await page.click('#screen');
    await play(page, [['9', ' 2) Load'], ['2', 'LOAD GAME NIMI'], ['tunneli', 'Loudaus suoritettu']]);
    await page.keyboard.press('Space');
    await waitFor(page, 'Minne haluat mennä ?');
    await play(page, [['4', 'Olet vankityrmän sisällä.'], ['t', '2) Luuranko'], ['1', 'Menetkö sinne'],
                      ['k', 'Tunneli-kompleksi'], ['k', '@']]);
    const walk = async (key) => {
      const before = (await told(page)).length;
      await page.keyboard.press(key);
      await page.waitForFunction((count) => document.querySelectorAll('#reader p').length > count, {}, before);
      return (await told(page)).slice(before);
    };
    assert.deepEqual((await told(page)).slice(-2), ['Sokkelo. Liiku nuolinäppäimillä; Esc lopettaa pelin.',
                                                    'Vapaana: ylös, alas.']);
    assert.deepEqual(await walk('ArrowLeft'), ['Seinä.']);
    assert.deepEqual(await walk('ArrowDown'), ['Vapaana: ylös, oikealle.']);
    assert.ok(!(await told(page)).some((line) => line.includes('░')), 'the maze is told in words only');
    assert.deepEqual(errors, []);
  } finally {
    await rm(folder, {recursive: true, force: true});
    await context.close();
  }
});

test('Tab leaves the game both ways, the reader\'s switches come before it and are remembered', async () => {
  const {page, context} = await open();
  await bootToHub(page);
  const focused = () => page.evaluate(() => document.activeElement.id);
  assert.equal(await page.$eval('#frame', (frame) => frame.getAttribute('role')), 'application');
  assert.ok(['Peli', 'The game'].includes(await page.$eval('#frame', (frame) => frame.getAttribute('aria-label'))),
            'the game has a name');
  assert.equal(await page.$eval('h1', (heading) => heading.textContent), 'Kalvenkuru');
  const before = await rows(page);
  assert.equal(await focused(), 'frame');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'fullscreen', 'Tab goes on to the page\'s next control');
  await page.focus('#frame');
  await page.keyboard.down('Shift');
  for (const expected of ['reader-again', 'reader-verbose', 'reader-toggle']) {
    await page.keyboard.press('Tab');
    assert.equal(await focused(), expected, 'Shift+Tab goes back to the reader\'s switches');
  }
  await page.keyboard.up('Shift');
  assert.deepEqual(await rows(page), before, 'Tab is not a key for the game');
  await page.keyboard.press('Space');
  assert.equal(await page.$eval('#reader-toggle', (toggle) => toggle.checked), true);
  await page.reload();
  await page.waitForFunction(() => window.kalvenkuru);
  assert.equal(await page.$eval('#reader-toggle', (toggle) => toggle.checked), true, 'the switch is remembered');
  assert.equal(await page.$eval('#reader', (region) => region.hidden), false);
  await context.close();
});

test('the opening picture is drawn as the renderer draws it', async () => {
  const {page, context} = await open();
  await waitForMode(page, 'graphics');
  const shown = await page.evaluate(() => window.kalvenkuru.pixels());
  assert.equal(shown.width, 320);
  assert.equal(shown.height, 200);
  const expected = await readFile(process.env.KALVENKURU_OPENING_PIXELS);  // RGB from the renderer
  assert.equal(expected.length, 320 * 200 * 3);
  let different = 0;
  for (let i = 0; i < 320 * 200; ++i) {
    for (let c = 0; c < 3; ++c) if (shown.data[4 * i + c] !== expected[3 * i + c]) different += 1;
  }
  assert.equal(different, 0, 'pixels differ from the renderer');
  assert.match(await page.$eval('#screen-text', (text) => text.textContent), /^\[Kuva: sairaala yöllä/,
               'the picture in words is the canvas\'s text');
  const shape = async () => {
    const box = await page.$eval('#screen', (canvas) => canvas.getBoundingClientRect().toJSON());
    assert.ok(Math.abs(box.width / box.height - 4 / 3) < 0.01, `the screen is 4:3, not ${box.width} x ${box.height}`);
    return box;
  };
  const windowed = await shape();
  await page.click('#fullscreen');
  await page.waitForFunction(() => document.fullscreenElement?.id === 'frame');
  await page.waitForFunction((width) => document.querySelector('#screen').getBoundingClientRect().width > width, {},
                             windowed.width);
  await shape();
  await context.close();
});

test('the screen is drawn at the size it is shown, its letters blended at the edges, not cut', async () => {
  const {page, context} = await open();
  await page.setViewport({width: 480, height: 640});
  await bootToHub(page);
  const shown = await page.$eval('#screen', (canvas) => {
    const box = canvas.getBoundingClientRect();
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const greys = new Set();
    for (let i = 0; i < data.length; i += 4) if (data[i] === data[i + 1] && data[i + 1] === data[i + 2]) greys.add(data[i]);
    return {width: canvas.width, height: canvas.height, shownWidth: box.width * devicePixelRatio,
            shownHeight: box.height * devicePixelRatio, greys: greys.size};
  });
  assert.ok(Math.abs(shown.width - shown.shownWidth) < 1 && Math.abs(shown.height - shown.shownHeight) < 1,
            `the canvas has ${shown.width} x ${shown.height} pixels, shown as ${shown.shownWidth} x ${shown.shownHeight}`);
  assert.ok(shown.width < 720, 'narrower than the text screen');
  assert.ok(shown.greys > 8, `the grey and white letters show ${shown.greys} greys: blended, not cut to whole pixels`);
  await context.close();
});

test('an uploaded save opens the keypad: the digit lit in red and four tones, the speaker asleep between', async () => {
  const {page, context} = await open();
  // What the page asks of the browser's audio, in order, each oscillator's
  // start with the state of its context.
  await page.evaluateOnNewDocument(() => {
    window.audioLog = [];
    for (const name of ['suspend', 'resume']) {
      const original = AudioContext.prototype[name];
      AudioContext.prototype[name] = function () {
        window.audioLog.push(name);
        return original.call(this);
      };
    }
    const start = OscillatorNode.prototype.start;
    OscillatorNode.prototype.start = function (...when) {
      window.audioLog.push(`start ${this.context.state}`);
      return start.apply(this, when);
    };
  });
  await page.reload();
  const folder = await mkdtemp(join(tmpdir(), 'kalvenkuru-save-'));
  try {
    // The key card (slot 25) carried on the fifth floor (slot 27).
    await writeFile(join(folder, 'hissi'), saveBytes({25: 1, 27: 5}));
    await bootToHub(page);
    await (await page.$('#upload')).uploadFile(join(folder, 'hissi'));
    await page.waitForFunction(() => document.querySelector('#saves-list').textContent.includes('hissi'));
    await page.click('#screen');
    await loadFromHub(page, 'hissi');
    await play(page, [['3', 'Mitä haluat tehdä ?']]);
    for (const line of ['k', 'magneettikortti', 'kortinlukija']) {
      await answer(page, line);
      if (line !== 'kortinlukija') await page.waitForFunction(() => window.kalvenkuru.waiting === 0);
    }
    await waitFor(page, '╔═╦═╦═╗');
    // Each digit once the game waits for it: a key typed earlier would not end the pause.
    const press = async (digit, count) => {
      await page.keyboard.press(digit);
      await page.waitForFunction((n) => window.kalvenkuru.tones.length === n && window.kalvenkuru.waiting !== null,
                                 {polling: 20}, count);
    };
    await press('1', 1);
    const lit = await colours(page);
    assert.equal((await rows(page))[6][2], '1');
    assert.equal(lit[6][2], 4, 'the digit just typed is red');
    assert.equal(lit[6][4], 7, 'the other digits are grey');
    // Quiet after the tone, the speaker sleeps; the next tone wakes it and
    // starts once it runs.
    await page.waitForFunction(() => window.audioLog.at(-1) === 'suspend', {polling: 50, timeout: 10000});
    const asleep = (await page.evaluate(() => window.audioLog)).length;
    await press('3', 2);
    await page.waitForFunction((n) => window.audioLog.length >= n + 2, {polling: 20}, asleep);
    assert.deepEqual((await page.evaluate(() => window.audioLog)).slice(asleep, asleep + 2),
                     ['resume', 'start running']);
    await press('9', 3);
    await page.keyboard.press('6');
    await waitFor(page, 'Kellarikerros');
    const tones = await page.evaluate(() => window.kalvenkuru.tones);
    assert.deepEqual(tones.map((tone) => tone.frequency), [140, 160, 220, 190]);
    for (const tone of tones) {
      assert.ok(Math.abs(tone.seconds - 3 / 18.2) < 1e-9, `a tone of ${tone.seconds} s`);
      assert.equal(tone.sounded, true, 'the tone was started on the speaker');
    }
  } finally {
    await rm(folder, {recursive: true, force: true});
    await context.close();
  }
});

test('a save survives a reload, loads back and downloads as the same bytes', async () => {
  const {page, context} = await open();
  const downloads = await mkdtemp(join(tmpdir(), 'kalvenkuru-downloads-'));
  try {
    await bootToHub(page);
    await play(page, [['4', 'Mikä on siirtosi ?'], ['t', 'Mitä haluat kopeloida ?'], ['5', 'Otat rullan'],
                      ['p', 'Minne tahdot mennä?'], ['9', ' 1) Save'], ['1', 'SHAVE GAME NIMI'],
                      ['peli1', 'Sheivaus suoritettu']]);
    await page.waitForFunction(() => document.querySelector('#saves-list').textContent.includes('peli1'));

    const session = await chromium.browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior',
                       {behavior: 'allow', downloadPath: downloads, browserContextId: context.id});
    await page.click('#saves-list button');
    let files = [];
    for (let i = 0; i < 100 && !files.includes('peli1'); ++i) {
      await new Promise((resolve) => setTimeout(resolve, 50));
      files = await readdir(downloads);
    }
    const saved = await readFile(join(downloads, 'peli1'));
    assert.deepEqual(saved, saveBytes({7: 1, 27: 5}), 'the tape (slot 7) on the fifth floor');

    await page.reload();
    await page.waitForSelector('#continue[open]');  // the reload kept the game too
    await page.click('#new-game');
    await bootToHub(page);
    await loadFromHub(page, 'peli1');
    await play(page, [['9', ' 5) Inventaario'], ['5', 'Tavarat jotka omistat']]);
    const inventory = (await rows(page)).map((row) => row.trimEnd()).filter((row) => row !== '');
    assert.deepEqual(inventory.slice(0, 3), ['Tavarat jotka omistat :', '▀'.repeat(23),
                                             'teippi  (huom. Vikkeri-ainesosa)']);
  } finally {
    await rm(downloads, {recursive: true, force: true});
    await context.close();
  }
});

test('a save or load that fails is told in the console\'s words and the game goes on', async () => {
  const {page, context} = await open();
  await bootToHub(page);
  const table = [
    ['2', 'LOAD GAME NIMI', 'eiole', 'File not found'],
    ['1', 'SHAVE GAME NIMI', 'kansio/peli', 'Path not found'],
    ['1', 'SHAVE GAME NIMI', 'data/vansu.pal', 'Path/File access error'],  // the site's own files are read-only
    // Names that are folders on a disk are refused as a disk refuses them.
    ['1', 'SHAVE GAME NIMI', '.', 'Path/File access error'],
    ['1', 'SHAVE GAME NIMI', '..', 'Path/File access error'],
    ['2', 'LOAD GAME NIMI', '..', 'Path/File access error'],
  ];
  for (const [choice, prompt, name, told] of table) {
    await play(page, [['9', ' 1) Save'], [choice, prompt], [name, told]]);
    await page.keyboard.press('Space');
    await waitFor(page, 'Minne tahdot mennä?');
  }
  assert.equal(await page.$$eval('#saves-list li', (items) => items.length), 0, 'nothing was saved');
  await context.close();
});

test('storage that never answers is told as a device error within seconds, and the game goes on', async () => {
  const table = [
    // Requests whose answers never come: the database's opening, or each read and write.
    ['the database never opens', () => { IDBFactory.prototype.open = () => ({}); }, ['1', '2']],
    ['its requests never answer', () => {
      for (const call of ['get', 'getAllKeys', 'put']) IDBObjectStore.prototype[call] = () => ({});
    }, ['1']],
  ];
  for (const [name, silence, choices] of table) {
    const context = await chromium.browser.createBrowserContext();
    try {
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error));
      await page.evaluateOnNewDocument(silence);
      await page.goto(server.url);
      await bootToHub(page);
      for (const choice of choices) {
        const prompt = choice === '1' ? 'SHAVE GAME NIMI' : 'LOAD GAME NIMI';
        await play(page, [['9', ' 1) Save'], [choice, prompt]]);
        await answer(page, 'peli');
        await waitFor(page, 'Device I/O error', 15000);
        await page.keyboard.press('Space');
        await waitFor(page, 'Minne tahdot mennä?');
      }
      assert.deepEqual(errors, [], name);
    } finally {
      await context.close();
    }
  }
});
