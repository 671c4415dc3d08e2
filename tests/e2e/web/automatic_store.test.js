// The page's automatic save without a browser: a Storage that works, one
// that is full, one the browser keeps switched off, and one holding what
// this page never wrote.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {AutomaticStore, namesAHub} from '../../../src/faces/web/site/autosave.js';
import {FileError} from '../../../src/faces/web/site/files.js';

const KEY = 'kalvenkuru.automatic-save';
const SAVED_AT = Date.UTC(2026, 2, 12, 14, 5);

class MemoryStorage {
  constructor() { this.items = new Map(); }
  getItem(key) { return this.items.has(key) ? this.items.get(key) : null; }
  setItem(key, value) { this.items.set(key, String(value)); }
  removeItem(key) { this.items.delete(key); }
}

class FullStorage extends MemoryStorage {
  setItem() { throw new DOMException('the quota is used up', 'QuotaExceededError'); }
}

const switchedOff = () => { throw new DOMException('storage is switched off', 'SecurityError'); };

// Writes as the module packs them: offset (little-endian), 4 bytes.
function packed(writes) {
  const bytes = new Uint8Array(8 * writes.length);
  const view = new DataView(bytes.buffer);
  writes.forEach(([offset, data], i) => {
    view.setUint32(8 * i, offset, true);
    bytes.set(data, 8 * i + 4);
  });
  return bytes;
}

// The fifth floor (slot 27, 5.0 as a float) and the tape (slot 7, 1.0).
const GAME = packed([[26 * 128, [0, 0, 0xA0, 0x40]], [6 * 128, [0, 0, 0x80, 0x3F]]]);

function expectedFile() {
  const bytes = new Uint8Array(4100);
  bytes.set([0, 0, 0xA0, 0x40], 26 * 128);
  bytes.set([0, 0, 0x80, 0x3F], 6 * 128);
  return bytes;
}

function readBack(store) {
  const length = store.read();
  return length < 0 ? length : store.takeRead();
}

test('the kept game reads back as a save file, with when it was kept, until it is removed', () => {
  const storage = new MemoryStorage();
  const store = new AutomaticStore(() => storage, () => SAVED_AT);
  assert.equal(store.read(), -1 - FileError.NotFound);
  assert.equal(store.offered(), null);
  assert.equal(store.write(4100, GAME), 0);
  assert.deepEqual(readBack(store), expectedFile());
  assert.equal(store.offered().savedAt, SAVED_AT);
  assert.equal(store.remove(), 0);
  assert.equal(store.read(), -1 - FileError.NotFound);
  assert.equal(store.remove(), 0, 'nothing to remove is no failure');
});

test('storage that fails tells the game why, and offers nothing', () => {
  const corrupt = new MemoryStorage();
  corrupt.setItem(KEY, 'not this page\'s');
  const table = [
    ['full', () => new FullStorage(), {write: 1 + FileError.DiskFull, read: -1 - FileError.NotFound, remove: 0}],
    ['switched off', null, {write: 1 + FileError.AccessDenied, read: -1 - FileError.AccessDenied,
                            remove: 1 + FileError.AccessDenied}],
    ['holding something else', () => corrupt, {write: 0, read: -1 - FileError.DeviceError, remove: 0}],
  ];
  for (const [name, make, expected] of table) {
    const storage = make ? make() : null;
    const store = new AutomaticStore(storage ? () => storage : switchedOff);
    assert.equal(store.read(), expected.read, `read, storage ${name}`);
    assert.equal(store.offered(), null, `offered, storage ${name}`);
    store.holdForClose(4100, GAME);
    assert.doesNotThrow(() => store.keepStanding(), `kept on closing, storage ${name}`);
    assert.equal(store.write(4100, GAME), expected.write, `write, storage ${name}`);
    assert.equal(store.remove(), expected.remove, `remove, storage ${name}`);
  }
});

test('the game as it stands is kept only when the page asks, and not once there is no game', () => {
  const storage = new MemoryStorage();
  const store = new AutomaticStore(() => storage, () => SAVED_AT);
  store.holdForClose(4100, GAME);
  assert.equal(storage.getItem(KEY), null, 'told, not yet written');
  store.keepStanding();
  assert.deepEqual(readBack(store), expectedFile());

  const hub = packed([[26 * 128, [0, 0, 0xA0, 0x40]]]);
  assert.equal(store.write(4100, hub), 0);
  store.holdForClose(0, new Uint8Array(0));
  store.keepStanding();
  assert.deepEqual(Array.from(readBack(store).subarray(6 * 128, 6 * 128 + 4)), [0, 0, 0, 0],
                   'the last write stays when there is no game standing');

  store.holdForClose(4100, GAME);
  store.remove();
  store.keepStanding();
  assert.equal(store.read(), -1 - FileError.NotFound, 'a removed game does not come back on closing');
});

test('only a whole save that names a hub\'s floor is offered', () => {
  const withFloor = (floor, length = 4100) => {
    const bytes = new Uint8Array(length);
    if (length >= 26 * 128 + 4) new DataView(bytes.buffer).setFloat32(26 * 128, floor, true);
    return bytes;
  };
  const random = new Uint8Array(4100).map((_, i) => (i * 151 + 7) % 256);
  const table = [
    ['the fifth floor', withFloor(5), true],
    ['the basement', withFloor(1), true],
    ['Nubia', withFloor(3), true],
    ['longer than a save', withFloor(5, 8192), true],
    ['no floor (zeros)', withFloor(0), false],
    ['a floor without a hub', withFloor(2), false],
    ['between floors', withFloor(5.5), false],
    ['not a number', withFloor(NaN), false],
    ['cut short', withFloor(5, 4099), false],
    ['empty', new Uint8Array(0), false],
    ['bytes of no save', random, false],
  ];
  for (const [name, bytes, offered] of table) {
    assert.equal(namesAHub(bytes), offered, name);
    const storage = new MemoryStorage();
    const store = new AutomaticStore(() => storage, () => SAVED_AT);
    store.store(bytes);
    assert.equal(store.offered() !== null, offered, `offered: ${name}`);
  }
});

test('a tab where another holds the automatic save neither offers, reads nor writes it', () => {
  const storage = new MemoryStorage();
  const other = new AutomaticStore(() => storage, () => SAVED_AT);
  assert.equal(other.write(4100, GAME), 0);
  const before = storage.getItem(KEY);
  const store = new AutomaticStore(() => storage, () => SAVED_AT + 1);
  store.elsewhere = true;
  assert.equal(store.heldElsewhere(), true);
  assert.equal(store.offered(), null);
  assert.equal(store.read(), -1 - FileError.NotFound);
  assert.equal(store.write(4100, packed([[26 * 128, [0, 0, 0x80, 0x3F]]])), 0);
  store.holdForClose(4100, GAME);
  store.keepStanding();
  assert.equal(store.remove(), 0);
  assert.equal(storage.getItem(KEY), before, 'the other tab\'s game is as it was');
  assert.deepEqual(store.troubles(), {elsewhere: true, read: null, kept: null});
});

test('what went wrong is kept for the end until a later write or removal works', () => {
  class FailingAtWill extends MemoryStorage {
    constructor() {
      super();
      this.failing = true;
    }
    setItem(key, value) {
      if (this.failing) throw new DOMException('the quota is used up', 'QuotaExceededError');
      super.setItem(key, value);
    }
    removeItem(key) {
      if (this.failing) throw new DOMException('no', 'UnknownError');
      super.removeItem(key);
    }
  }
  const storage = new FailingAtWill();
  const store = new AutomaticStore(() => storage, () => SAVED_AT);
  store.write(4100, GAME);
  assert.deepEqual(store.troubles().kept, {removing: false, error: FileError.DiskFull});
  storage.failing = false;
  store.write(4100, GAME);
  assert.equal(store.troubles().kept, null, 'a write that works clears it');
  storage.failing = true;
  store.remove();
  assert.deepEqual(store.troubles().kept, {removing: true, error: FileError.DeviceError});
  storage.items.set(KEY, 'not this page\'s');
  store.read();
  assert.equal(store.troubles().read, FileError.DeviceError);
});

test('before the other tabs answer nothing is read or kept, and the last change waits for the answer', async () => {
  const table = [
    // [name, the answer, the changes before it, what is kept after it]
    ['this tab\'s: the write is made', true, (store) => store.write(4100, GAME), expectedFile()],
    ['this tab\'s: only the last change, a removal', true, (store) => {
      store.write(4100, GAME);
      store.remove();
    }, null],
    ['another tab\'s: nothing is made', false, (store) => store.write(4100, GAME), null],
  ];
  for (const [name, mine, changes, kept] of table) {
    const storage = new MemoryStorage();
    const store = new AutomaticStore(() => storage, () => SAVED_AT);
    assert.equal(store.keepsNothing(), true, name);
    let answer;
    const answered = store.awaitAnswer(new Promise((resolve) => { answer = resolve; }));
    changes(store);
    assert.equal(readBack(store), -1 - FileError.NotFound, name);
    store.holdForClose(4100, GAME);
    store.keepStanding();  // the tab closed before the answer keeps nothing
    assert.equal(storage.getItem(KEY), null, `${name}: kept before the answer`);
    answer(mine);
    assert.equal(await answered, mine, name);
    assert.equal(store.heldElsewhere(), !mine, name);
    assert.deepEqual(storage.getItem(KEY) === null ? null : store.kept().bytes, kept, name);
  }
  const full = new AutomaticStore(() => new FullStorage(), () => SAVED_AT);
  const answered = full.awaitAnswer(Promise.resolve(true));
  assert.equal(full.write(4100, GAME), 0);
  await answered;
  assert.deepEqual(full.troubles().kept, {removing: false, error: FileError.DiskFull}, 'the held write\'s error is told');
});
