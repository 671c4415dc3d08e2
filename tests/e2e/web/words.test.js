// The page's own words, without a browser: every word is there in both
// languages, and the browser's preferred languages choose them.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {wordsFor} from '../../../src/faces/web/site/words.js';

test('the browser\'s preferred languages choose the page\'s words, Finnish unless English comes first', () => {
  const table = [
    [[], 'fi'],
    [undefined, 'fi'],
    [['fi-FI', 'en-US'], 'fi'],
    [['en-GB', 'fi'], 'en'],
    [['EN'], 'en'],
    [['sv-FI', 'fi', 'en'], 'fi'],
    [['de-DE', 'en'], 'en'],
    [['sv-SE', 'de'], 'fi'],
  ];
  for (const [preferred, language] of table) {
    assert.equal(wordsFor(preferred).language, language, `for ${JSON.stringify(preferred)}`);
  }
});

test('every word the page has is there in English too, and says something', () => {
  const finnish = wordsFor(['fi']);
  const english = wordsFor(['en']);
  assert.deepEqual(Object.keys(english).sort(), Object.keys(finnish).sort());
  for (const [key, word] of Object.entries(finnish)) {
    assert.equal(typeof english[key], typeof word, key);
    const said = (chosen) => (typeof chosen[key] === 'function' ? chosen[key]('X') : chosen[key]);
    assert.ok(said(english).length > 1 && said(finnish).length > 1, key);
    if (typeof word === 'function') assert.match(said(english), /X/, `${key} says its value`);
  }
});
