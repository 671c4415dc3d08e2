// The page on a phone, as puppeteer's touch emulation gives one (390 x 844,
// touch, a mobile viewport): the screen across the width with the keys a
// touch keyboard lacks below it (beside it on its side), never over it; the
// field for the screen's keyboard typing into the game key by key; the
// buttons walking the maze and ending a pause.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdtemp, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {rows, startBrowsing, waitFor, waitForMode} from './browser.js';

const {server, chromium} = await startBrowsing();

const UPRIGHT = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const ON_ITS_SIDE = {...UPRIGHT, width: 844, height: 390};
const DESKTOP = {width: 1024, height: 768};

async function openOn(viewport) {
  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  await page.goto(server.url);
  return {page, context, errors};
}

// What the touch keyboard does: a word being composed, then committed.
async function compose(page, text) {
  const session = await page.createCDPSession();
  await session.send('Input.imeSetComposition', {text, selectionStart: text.length, selectionEnd: text.length});
  await session.detach();
}
async function commit(page, text) {
  const session = await page.createCDPSession();
  await session.send('Input.insertText', {text});
  await session.detach();
}

// A line typed on the touch keyboard and sent with the Enter button.
async function answerByTouch(page, text) {
  await page.tap('#touch-field');
  await commit(page, text);
  await page.tap('#touch-enter');
}

// From the opening picture to the hub on the "any key" button alone.
async function tapToHub(page) {
  await waitForMode(page, 'graphics');
  await page.tap('#touch-any');
  await waitFor(page, '');
  await page.tap('#touch-any');
  await waitFor(page, 'Ohjeet:');
  await page.tap('#touch-any');
  await waitFor(page, 'Minne tahdot mennä?');
}

const layout = (page) => page.evaluate(() => {
  const canvas = document.querySelector('#screen').getBoundingClientRect();
  const covered = [];
  for (let i = 0; i < 5; ++i) {
    for (let j = 0; j < 5; ++j) {
      const x = canvas.left + (i + 0.5) * canvas.width / 5;
      const y = canvas.top + (j + 0.5) * canvas.height / 5;
      const on = document.elementFromPoint(x, y);
      if (on?.id !== 'screen') covered.push(`${Math.round(x)},${Math.round(y)} ${on?.id || on?.tagName}`);
    }
  }
  const keys = [...document.querySelectorAll('#touch-keys > *')].map((key) => {
    const box = key.getBoundingClientRect();
    const over = box.left < canvas.right && box.right > canvas.left && box.top < canvas.bottom && box.bottom > canvas.top;
    return {id: key.id, shown: box.width > 0 && box.height > 0, over,
            inView: box.bottom <= window.innerHeight && box.right <= window.innerWidth};
  });
  const hint = document.querySelector('#turn-hint');
  return {canvas: canvas.toJSON(), covered, keys, view: [window.innerWidth, window.innerHeight],
          hint: hint.getBoundingClientRect().height, hintLine: parseFloat(getComputedStyle(hint).lineHeight)};
});

test('on a phone the screen fills the width with the keys below it, or beside it on its side, never over it', async () => {
  const table = [
    ['upright', UPRIGHT, {width: 390, hint: true}],
    ['on its side', ON_ITS_SIDE, {height: 390, hint: false}],
  ];
  for (const [name, viewport, expected] of table) {
    const {page, context, errors} = await openOn(viewport);
    await waitForMode(page, 'graphics');
    const shown = await layout(page);
    if (expected.width) assert.ok(Math.abs(shown.canvas.width - expected.width) < 1, `${name}: ${shown.canvas.width} wide`);
    if (expected.height) {
      assert.ok(Math.abs(shown.canvas.height - expected.height) < 1, `${name}: ${shown.canvas.height} high`);
    }
    assert.deepEqual(shown.covered, [], `${name}: nothing over the screen`);
    assert.equal(shown.keys.length, 8);
    for (const key of shown.keys) {
      assert.ok(key.shown && key.inView && !key.over, `${name}: ${key.id} ${JSON.stringify(key)}`);
    }
    if (expected.hint) {
      assert.ok(shown.hint > 0 && shown.hint < 1.5 * shown.hintLine, `${name}: the hint is one line (${shown.hint})`);
    } else {
      assert.equal(shown.hint, 0, `${name}: no hint`);
    }
    assert.deepEqual(errors, []);
    await context.close();
  }
  const desktop = await openOn(DESKTOP);
  await waitForMode(desktop.page, 'graphics');
  assert.equal(await desktop.page.$eval('#touch', (panel) => panel.getBoundingClientRect().height), 0,
               'no touch keys on a desktop');
  await desktop.context.close();
});

test('the touch keyboard\'s field types into the game key by key, ä too, and the buttons end a pause', async () => {
  const {page, context, errors} = await openOn(UPRIGHT);
  await tapToHub(page);
  await page.tap('#screen');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'touch-field',
               'touching the screen opens the keyboard');
  await compose(page, 'k');
  await waitFor(page, ' >k');
  await compose(page, 'kä');
  await waitFor(page, ' >kä');  // each letter as it is typed, not at the word's end
  await commit(page, 'käsi');
  await waitFor(page, ' >käsi');
  await page.tap('#touch-enter');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'touch-field', 'the keyboard stays open');
  await page.waitForFunction(() => window.kalvenkuru.waiting === 1);  // the pause after an unknown answer
  assert.equal(await page.$eval('#touch-field', (field) => field.value), '', 'Enter empties the field');
  await page.tap('#touch-any');
  await waitFor(page, 'Minne tahdot mennä?');
  assert.equal((await rows(page))[20].trimEnd(), ' >');
  assert.deepEqual(await page.evaluate(() => window.kalvenkuru.cursor()), {row: 21, column: 3},
                   'the key that ended the pause typed nothing');
  assert.deepEqual(errors, []);
  await context.close();
});

// The screen's rows as the eye sees them: text drawn in black (the maze
// unlit) is not there.
const seen = (page) => page.evaluate(() => {
  const colours = window.kalvenkuru.colours();
  return window.kalvenkuru.rows().map((row, r) => [...row].map((c, i) => (colours[r][i] === 0 ? ' ' : c)).join('').trimEnd());
});

// A save of 33 records of 128 bytes: floor 1 (slot 27), the dungeon's lock
// open (slot 11) and its passage found (slot 12).
function mazeSave() {
  const bytes = Buffer.alloc(33 * 128);
  for (const slot of [11, 12, 27]) bytes.writeFloatLE(1, (slot - 1) * 128);
  return bytes;
}

test('the arrow buttons walk the tunnel maze and the Esc button leaves it', async () => {
  const {page, context, errors} = await openOn(UPRIGHT);
  const folder = await mkdtemp(join(tmpdir(), 'kalvenkuru-save-'));
  try {
    await writeFile(join(folder, 'tunneli'), mazeSave());
    await (await page.$('#upload')).uploadFile(join(folder, 'tunneli'));
    await page.waitForFunction(() => document.querySelector('#saves-list').textContent.includes('tunneli'));
    await tapToHub(page);
    for (const [line, then] of [['9', ' 2) Load'], ['2', 'LOAD GAME NIMI'], ['tunneli', 'Loudaus suoritettu']]) {
      await answerByTouch(page, line);
      await waitFor(page, then);
    }
    await page.tap('#touch-any');
    await waitFor(page, 'Kellari');
    for (const [line, then] of [['4', 'Olet vankityrmän sisällä.'], ['t', '2) Luuranko'], ['1', 'Näet salakäytävän.'],
                                ['k', 'Tunneli-kompleksi'], ['k', '@']]) {
      await answerByTouch(page, line);
      await waitFor(page, then);
    }
    // The three rows around the player after each walk, as the maze lights them.
    const walks = [
      [[], 0, ['░ ░', '░@░', '░']],
      [['touch-down'], 1, ['░ ░', '░@', '░░░']],
      [['touch-right', 'touch-right', 'touch-right'], 1, ['  ░', '   @░', '  ░░░']],
      [['touch-up'], 0, ['  ░░░', '  ░@', '    ░']],
    ];
    for (const [buttons, top, expected] of walks) {
      for (const id of buttons) await page.tap(`#${id}`);
      for (let i = 0; i < 100 && JSON.stringify((await seen(page)).slice(top, top + 3)) !== JSON.stringify(expected); ++i) {
        await new Promise((resolve) => setTimeout(resolve, 20));
      }
      const shown = (await seen(page)).slice(top, top + 3);
      assert.deepEqual(shown, expected, `after ${buttons.join(', ') || 'entering'}`);
    }
    await page.tap('#touch-escape');
    await page.waitForFunction(() => window.kalvenkuru.ended !== null);
    assert.deepEqual(errors, []);
  } finally {
    await rm(folder, {recursive: true, force: true});
    await context.close();
  }
});
