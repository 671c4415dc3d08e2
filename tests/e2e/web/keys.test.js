// The page's keys as the game gets them, without a browser: key-down events
// as browsers report them, for a Finnish and a US layout.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {KEYS_KEPT, Keys, keyOf} from '../../../src/faces/web/site/keys.js';

const CHARACTER = 0;
const EXTENDED = 1;
const NO_CHARACTER = 2;

function keyDown(key, modifiers = {}) {
  return {key, ctrlKey: false, altKey: false, metaKey: false, ...modifiers,
          getModifierState: (name) => name === 'AltGraph' && Boolean(modifiers.altGraph)};
}

test('key-down events become the PC\'s keys', () => {
  const table = [
    ['a letter', keyDown('k'), {kind: CHARACTER, code: 0x6B}],
    ['ä from a Finnish keyboard', keyDown('ä'), {kind: CHARACTER, code: 0xE4}],
    ['Ö with Shift', keyDown('Ö', {shiftKey: true}), {kind: CHARACTER, code: 0xD6}],
    ['a character outside the BMP', keyDown('😀'), {kind: CHARACTER, code: 0x1F600}],
    ['@ with AltGr (Ctrl and Alt as Windows reports it)', keyDown('@', {ctrlKey: true, altKey: true, altGraph: true}),
     {kind: CHARACTER, code: 0x40}],
    ['Enter', keyDown('Enter'), {kind: CHARACTER, code: 13}],
    ['Backspace', keyDown('Backspace'), {kind: CHARACTER, code: 8}],
    ['Esc', keyDown('Escape'), {kind: CHARACTER, code: 27}],
    ['Tab', keyDown('Tab'), {kind: CHARACTER, code: 9}],
    ['the up arrow', keyDown('ArrowUp'), {kind: EXTENDED, code: 0x48}],
    ['the right arrow', keyDown('ArrowRight'), {kind: EXTENDED, code: 0x4D}],
    ['Delete', keyDown('Delete'), {kind: EXTENDED, code: 0x53}],
    ['F1', keyDown('F1'), {kind: EXTENDED, code: 0x3B}],
    ['F10', keyDown('F10'), {kind: EXTENDED, code: 0x44}],
    ['Shift alone', keyDown('Shift', {shiftKey: true}), {kind: NO_CHARACTER, code: 0}],
    ['Ctrl alone', keyDown('Control', {ctrlKey: true}), {kind: NO_CHARACTER, code: 0}],
    ['Alt alone', keyDown('Alt', {altKey: true}), {kind: NO_CHARACTER, code: 0}],
    ['Ctrl+C is the browser\'s', keyDown('c', {ctrlKey: true}), null],
    ['Alt+F is the browser\'s', keyDown('f', {altKey: true}), null],
    ['F5 is the browser\'s', keyDown('F5'), null],
    ['F12 is the browser\'s', keyDown('F12'), null],
    ['a dead key still composing', keyDown('Dead'), null],
    ['an input method at work', keyDown('Process'), null],
  ];
  for (const [name, event, expected] of table) assert.deepEqual(keyOf(event), expected, name);
});

test('keys wait in order until the game takes them, and a waiting game gets the next at once', async () => {
  const keys = new Keys();
  assert.equal(keys.poll(), -1);
  keys.push({kind: CHARACTER, code: 0x61});
  keys.push({kind: EXTENDED, code: 0x48});
  assert.equal(keys.poll(), 0x61);
  assert.equal(await keys.next(), (EXTENDED << 24) | 0x48);
  const waited = keys.next();
  keys.push({kind: NO_CHARACTER, code: 0});
  assert.equal(await waited, NO_CHARACTER << 24);
  assert.equal(keys.poll(), -1, 'a key given to a waiting game is not queued as well');
  keys.close();
  keys.push({kind: CHARACTER, code: 0x62});
  assert.equal(keys.poll(), -1, 'no keys after the game has ended');
});

test('a flood of keys keeps as many as a whole answer and its Enter, the first in order', async () => {
  const keys = new Keys();
  const waited = keys.next();
  for (let i = 0; i < 10000; i++) keys.push({kind: CHARACTER, code: 0x61 + (i % 26)});
  assert.equal(await waited, 0x61, 'the waiting game takes the first');
  const kept = [];
  for (let key = keys.poll(); key !== -1; key = keys.poll()) kept.push(key);
  assert.equal(kept.length, KEYS_KEPT);
  assert.ok(KEYS_KEPT >= 256, 'a whole answer of 255 and its Enter');
  assert.deepEqual(kept.slice(0, 3), [0x62, 0x63, 0x64]);
});
