// The touch keyboard's field as keys, without a browser: each change of the
// field's text is the keys that make it, as a PC keyboard would type them.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {keysBetween} from '../../../src/faces/web/site/touch.js';

test('a change in the touch keyboard\'s field is the keys that make it', () => {
  const table = [
    ['a letter typed', '', 'k', ['k']],
    ['ä and ö as themselves', 'k', 'kä', ['ä']],
    ['a word committed at once', '', 'käsi', ['k', 'ä', 's', 'i']],
    ['a letter taken back', 'käsi', 'käs', ['Backspace']],
    ['a word corrected', 'kasi', 'käsi', ['Backspace', 'Backspace', 'Backspace', 'ä', 's', 'i']],
    ['a suggestion that completes the word', 'sai', 'saippua ', ['p', 'p', 'u', 'a', ' ']],
    ['emptied', 'ovi', '', ['Backspace', 'Backspace', 'Backspace']],
    ['unchanged', 'ovi', 'ovi', []],
    ['a letter beyond the basic plane as one key', '', 'a😀', ['a', '😀']],
  ];
  for (const [what, before, after, keys] of table) assert.deepEqual(keysBetween(before, after), keys, what);
});
