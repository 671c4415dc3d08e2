// The device contract every device keeps, on the web device in the page: the
// cases come from the contract's module itself, and this test is the player.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {startBrowsing, type, typeAtOnce} from './browser.js';

const {server, chromium} = await startBrowsing();

async function open() {
  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(server.contract);
  await page.waitForFunction(() => typeof window.startContract === 'function');
  return {page, context};
}

const listing = await open();
await listing.page.evaluate(() => window.startContract(['--list']));
await listing.page.waitForFunction(() => window.kalvenkuru.cases !== null);
const cases = await listing.page.evaluate(() => window.kalvenkuru.cases);
await listing.context.close();

test('the contract has cases', () => assert.ok(cases.length >= 5));

for (const c of cases) {
  // A page's keyboard is there as long as the page is: its input never ends.
  test(c.name, {skip: c.inputEnds && 'the page\'s input never ends'}, async () => {
    const {page, context} = await open();
    try {
      await type(page, c.typedBefore);
      await page.evaluate((name) => window.startContract([name]), c.name);
      if (c.typedWhileWaiting) {
        await page.waitForFunction(() => window.kalvenkuru.waiting !== null || window.kalvenkuru.result !== null);
        await typeAtOnce(page, c.typedWhileWaiting);
      }
      await page.waitForFunction(() => window.kalvenkuru.result !== null, {timeout: 10000});
      const {result, seen} = await page.evaluate(() => ({result: window.kalvenkuru.result, seen: window.kalvenkuru.seen}));
      assert.equal(result, c.result);
      if (c.seen) assert.ok(seen.includes(c.seen), `not seen: ${c.seen}`);
      if (c.neverSeen) assert.ok(!seen.includes(c.neverSeen), `seen: ${c.neverSeen}`);
    } finally {
      await context.close();
    }
  });
}
