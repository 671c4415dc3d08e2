// The automatic save on the page as a player meets it: a tab closed in the
// middle of a game is offered again when the page is opened in the same
// browser, and storage that fails never gets in the game's way.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {answer, bootToHub, play, rows, startBrowsing, waitFor, waitForMode} from './browser.js';

const {server, chromium} = await startBrowsing();

async function open(context) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  await page.goto(server.url);
  return {page, errors};
}

// The inventory from the hub, its lines without the heading, and back.
async function inventory(page) {
  await play(page, [['9', ' 5) Inventaario'], ['5', 'Tavarat jotka omistat']]);
  const lines = (await rows(page)).map((row) => row.trimEnd()).filter((row) => row !== '');
  await page.keyboard.press('Space');
  await waitFor(page, 'Minne tahdot mennä?');
  return lines.slice(2);
}

// The page's own words in Finnish, as a browser set to Finnish has them.
async function inFinnish(page) {
  const session = await page.createCDPSession();
  await session.send('Emulation.setUserAgentOverride',
                     {userAgent: await chromium.browser.userAgent(), acceptLanguage: 'fi-FI,fi'});
}

const saveNames = (page) => page.$$eval('#saves-list .name', (names) => names.map((name) => name.textContent));

// A game with a save of the player's own at the hub, then the tape taken in
// the room beside it, and the tab closed there: after the hub was last
// drawn, so only the page's keeping on closing has the tape.
async function closeWithTape(context) {
  const {page} = await open(context);
  await bootToHub(page);
  await play(page, [['9', ' 1) Save'], ['1', 'SHAVE GAME NIMI'], ['oma', 'Sheivaus suoritettu']]);
  await page.keyboard.press('Space');
  await waitFor(page, 'Minne tahdot mennä?');
  await play(page, [['4', 'Mikä on siirtosi ?'], ['t', 'Mitä haluat kopeloida ?'],
                    ['5', 'Otat rullan']]);
  await page.close();
}

// Opens the page again, where it asks whether to continue.
async function reopen(context) {
  const opened = await open(context);
  await opened.page.waitForSelector('#continue[open]');
  return opened;
}

test('a closed tab is offered again and continues at its hub with what was taken', async () => {
  const context = await chromium.browser.createBrowserContext();
  try {
    await closeWithTape(context);
    const {page, errors} = await reopen(context);
    assert.deepEqual(await page.evaluate(() => [document.activeElement.id, window.kalvenkuru.firstScreenAt]),
                     ['continue-game', null], 'the choice has the focus and the game waits for it');
    await page.keyboard.press('Enter');
    await waitForMode(page, 'graphics');  // the opening picture, then straight to the hub
    await page.keyboard.press('Space');
    await waitFor(page, 'Minne tahdot mennä?');
    assert.equal((await rows(page))[2].trimEnd(), 'Kerros :  5');
    assert.deepEqual(await inventory(page), ['teippi  (huom. Vikkeri-ainesosa)']);
    assert.deepEqual(await saveNames(page), ['oma'], 'the save list has only the player\'s own save');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('a new game chosen instead plays from the start, and is the one kept from its first hub', async () => {
  const context = await chromium.browser.createBrowserContext();
  try {
    await closeWithTape(context);
    const {page} = await reopen(context);
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');  // Uusi peli
    await bootToHub(page);
    assert.deepEqual(await inventory(page), []);
    await play(page, [['9', '6) QUIT (suositellaan)']]);
    await answer(page, '6');
    await page.waitForFunction(() => window.kalvenkuru.ended !== null);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'ended-continue',
                 'the game left can go on from the page\'s end');
    await page.keyboard.press('Enter');
    await waitForMode(page, 'graphics');
    await page.keyboard.press('Space');
    await waitFor(page, 'Minne tahdot mennä?');
    assert.deepEqual(await inventory(page), [], 'the new game, not the closed tab\'s');
  } finally {
    await context.close();
  }
});

test('storage that fails leaves the game playing and is told only when it ends, in the page\'s words', async () => {
  const table = [
    ['full', () => {
      Storage.prototype.setItem = () => { throw new DOMException('the quota is used up', 'QuotaExceededError'); };
    }, 'selaimen tila on täynnä'],
    ['switched off', () => {
      Object.defineProperty(window, 'localStorage', {get() { throw new DOMException('no storage', 'SecurityError'); }});
    }, 'selain ei salli tallentamista'],
  ];
  for (const [name, failing, cause] of table) {
    const context = await chromium.browser.createBrowserContext();
    try {
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error));
      await page.evaluateOnNewDocument(failing);
      await inFinnish(page);
      await page.goto(server.url);
      await bootToHub(page);
      await play(page, [['4', 'Mikä on siirtosi ?'], ['t', 'Mitä haluat kopeloida ?'], ['5', 'Otat rullan'],
                        ['p', 'Minne tahdot mennä?']]);
      await page.reload();  // the page keeps nothing, so there is nothing to offer
      await bootToHub(page);
      assert.equal(await page.$eval('#continue', (dialog) => dialog.open), false, `storage ${name}`);
      await play(page, [['9', '6) QUIT (suositellaan)']]);
      assert.ok(!(await rows(page)).join('\n').includes('automatic'), `nothing on the game's screen, storage ${name}`);
      await answer(page, '6');
      await page.waitForFunction(() => window.kalvenkuru.ended !== null);
      const ended = await page.evaluate(() => window.kalvenkuru.ended);
      assert.equal(ended.status, 0, `storage ${name}`);
      // In the page's words, naming the page's own way to go on.
      const told = await page.$eval('#ended-text', (text) => text.textContent);
      assert.equal(told, `Peli päättyi: selain ei pitänyt peliä tallessa (${cause}), joten ”Jatka peliä” jatkaa ` +
                         'vanhempaa peliä tai ei mitään.', `storage ${name}`);
      assert.equal(ended.note, told.replace('Peli päättyi: ', ''));
      assert.deepEqual(errors, [], `storage ${name}`);
    } finally {
      await context.close();
    }
  }
});

test('a kept game that names no hub is not offered, and a new game begins', async () => {
  const context = await chromium.browser.createBrowserContext();
  try {
    const {page, errors} = await open(context);
    // A whole save of zeros: the floor is 0, where no hub is.
    await page.evaluate(() => localStorage.setItem('kalvenkuru.automatic-save',
                                                   JSON.stringify({bytes: btoa('\0'.repeat(4100)), savedAt: 0})));
    await page.reload();
    await bootToHub(page);
    assert.equal(await page.$eval('#continue', (dialog) => dialog.open), false, 'the game was offered');
    assert.equal((await rows(page))[2].trimEnd(), 'Kerros :  5');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

// Two tabs of one browser profile: the first keeps the automatic save; the
// second says on the page that the game is open in another tab, never offers
// the first one's game and never writes over it, and once the first is
// closed its game is the one offered. With the browser's locks, and with
// the tabs asking each other where the page has none.
test('a second tab plays without keeping anything and never offers the game the first plays', async () => {
  const table = [
    ['Web Locks', () => {}],
    ['a BroadcastChannel', () => { delete Navigator.prototype.locks; }],
  ];
  // The kept game's bytes (the first tab keeps them again, with a new time,
  // whenever it is out of sight).
  const keptGame = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('kalvenkuru.automatic-save'))?.bytes);
  for (const [name, browsing] of table) {
    const context = await chromium.browser.createBrowserContext();
    try {
      const tab = async () => {
        const page = await context.newPage();
        const errors = [];
        page.on('pageerror', (error) => errors.push(error));
        await page.evaluateOnNewDocument(browsing);
        await inFinnish(page);
        await page.goto(server.url);
        return {page, errors};
      };
      const first = await tab();
      await bootToHub(first.page);
      assert.equal(await first.page.$eval('#elsewhere', (notice) => notice.hidden), true, name);
      const kept = await keptGame(first.page);
      assert.notEqual(kept, null, `${name}: the first tab keeps its hub`);

      const second = await tab();
      await second.page.waitForSelector('#elsewhere:not([hidden])');
      assert.match(await second.page.$eval('#elsewhere', (notice) => notice.textContent),
                   /^Peli on auki toisessa välilehdessä\./, name);
      await bootToHub(second.page);  // a new game: no dialog offered the first tab's
      assert.equal(await second.page.$eval('#continue', (dialog) => dialog.open), false, name);
      // The tape taken and back at the hub, then the tab closed in the middle of its game.
      await play(second.page, [['4', 'Mikä on siirtosi ?'], ['t', 'Mitä haluat kopeloida ?'], ['5', 'Otat rullan'],
                               ['p', 'Minne tahdot mennä?']]);
      await second.page.close();
      assert.ok(await keptGame(first.page) === kept, `${name}: the second tab wrote over the first tab's game`);

      // Another, quitting at once: its end offers nothing to go on with, and says why.
      const third = await tab();
      await bootToHub(third.page);
      await play(third.page, [['9', '6) QUIT (suositellaan)']]);
      await answer(third.page, '6');
      await third.page.waitForFunction(() => window.kalvenkuru.ended !== null);
      assert.equal(await third.page.$eval('#ended-continue', (button) => button.hidden), true,
                   `${name}: the end offered the first tab's game`);
      assert.match(await third.page.$eval('#ended-text', (text) => text.textContent),
                   /peli oli auki toisessa välilehdessä, joten tätä peliä ei pidetty tallessa/, name);
      await third.page.close();
      assert.deepEqual([...first.errors, ...second.errors, ...third.errors], [], name);

      await first.page.close();
      const {page} = await reopen(context);  // the first tab's game, offered now that it is closed
      assert.equal(await page.$eval('#elsewhere', (notice) => notice.hidden), true, name);
    } finally {
      await context.close();
    }
  }
});

test('with no game kept the game starts before the browser\'s locks answer, and what it keeps waits for the answer',
     async () => {
  // The browser's locks, answering only when the test says whose the automatic save is.
  const answerLater = () => {
    let answer;
    const answered = new Promise((resolve) => { answer = resolve; });
    window.answerLock = answer;
    Object.defineProperty(Navigator.prototype, 'locks', {configurable: true, get: () => ({
      request: (name, options, held) => answered.then((mine) => {
        if (!mine) throw new DOMException('held by another tab', 'AbortError');
        return held();
      }),
    })});
  };
  const keptGame = (page) => page.evaluate(() => localStorage.getItem('kalvenkuru.automatic-save'));
  for (const [name, mine] of [['this tab\'s', true], ['another tab\'s', false]]) {
    const context = await chromium.browser.createBrowserContext();
    try {
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error));
      await page.evaluateOnNewDocument(answerLater);
      await inFinnish(page);
      await page.goto(server.url);
      await bootToHub(page);  // the hub, where the game keeps itself
      assert.equal(await keptGame(page), null, `${name}: kept before the answer`);
      assert.equal(await page.$eval('#elsewhere', (notice) => notice.hidden), true, name);

      await page.evaluate((answer) => window.answerLock(answer), mine);
      if (mine) {
        await page.waitForFunction(() => localStorage.getItem('kalvenkuru.automatic-save') !== null);
        assert.equal(await page.$eval('#elsewhere', (notice) => notice.hidden), true, name);
      } else {
        await page.waitForSelector('#elsewhere:not([hidden])');
        await play(page, [['4', 'Mikä on siirtosi ?'], ['p', 'Minne tahdot mennä?']]);
        assert.equal(await keptGame(page), null, `${name}: kept after the answer`);
      }
      assert.deepEqual(errors, [], name);
    } finally {
      await context.close();
    }
  }
});
