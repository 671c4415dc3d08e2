// The game's files in the browser. Saves live in IndexedDB, one record per
// name holding the file's bytes exactly as on disk; each update is one
// transaction, so a save is either all there or not changed at all. Names
// under data/ are the site's own picture files, read-only.

// FileError's numbers in the game.
export const FileError = {NotFound: 0, PathNotFound: 1, BadName: 2, AccessDenied: 3, DiskFull: 4, DeviceError: 5};

// Storage that has not answered in this long never will (a browser that
// keeps the database shut for another tab's sake, a broken profile): the game
// is told of a device error and goes on, and the call is tried again next time.
export const STORAGE_TIME_LIMIT_MS = 5000;

class StorageSilent extends Error {
  constructor() {
    super('the browser\'s storage did not answer');
    this.name = 'StorageSilent';
  }
}

function inTime(promise, limit) {
  let timer;
  const silent = new Promise((resolve, reject) => { timer = setTimeout(() => reject(new StorageSilent()), limit); });
  return Promise.race([promise, silent]).finally(() => clearTimeout(timer));
}

const DATABASE = 'kalvenkuru';
const STORE = 'files';
const DATA_FOLDER = 'data/';

// The writes as the module packs them: 4 bytes of offset (little-endian),
// then 4 bytes of data, each.
export function writesOf(packed) {
  const view = new DataView(packed.buffer, packed.byteOffset, packed.byteLength);
  const writes = [];
  for (let at = 0; at + 8 <= packed.length; at += 8) {
    writes.push({offset: view.getUint32(at, true), bytes: packed.subarray(at + 4, at + 8)});
  }
  return writes;
}

function request(operation) {
  return new Promise((resolve, reject) => {
    operation.onsuccess = () => resolve(operation.result);
    operation.onerror = () => reject(operation.error);
  });
}

// Each call answers, or fails, within the time limit.
export class SaveStore {
  constructor(timeLimit = STORAGE_TIME_LIMIT_MS) {
    this.database = null;
    this.timeLimit = timeLimit;
  }

  open() {
    if (!this.database) {
      this.database = new Promise((resolve, reject) => {
        const opening = indexedDB.open(DATABASE, 1);
        opening.onupgradeneeded = () => opening.result.createObjectStore(STORE);
        opening.onsuccess = () => resolve(opening.result);
        opening.onerror = () => reject(opening.error);
        opening.onblocked = () => reject(new Error('storage blocked'));
      });
      this.database.catch(() => { this.database = null; });
    }
    return this.database;
  }

  inTime(call) {
    return inTime(call(), this.timeLimit).catch((error) => {
      // A database that never opened is opened anew next time.
      if (error instanceof StorageSilent) this.database = null;
      throw error;
    });
  }

  names() {
    return this.inTime(async () => {
      const database = await this.open();
      const keys = await request(database.transaction(STORE).objectStore(STORE).getAllKeys());
      return keys.map(String).sort((a, b) => a.localeCompare(b, 'fi'));
    });
  }

  get(name) {
    return this.inTime(async () => {
      const database = await this.open();
      const value = await request(database.transaction(STORE).objectStore(STORE).get(name));
      return value === undefined ? null : new Uint8Array(value);
    });
  }

  // Changes one file in one transaction: `change` gets the bytes there (or
  // null) and returns the new bytes.
  change(name, change) { return this.inTime(() => this.changeNow(name, change)); }

  async changeNow(name, change) {
    const database = await this.open();
    const transaction = database.transaction(STORE, 'readwrite');
    const store = transaction.objectStore(STORE);
    const done = new Promise((resolve, reject) => {
      transaction.oncomplete = resolve;
      transaction.onerror = () => reject(transaction.error);
      transaction.onabort = () => reject(transaction.error || new Error('aborted'));
    });
    const old = await request(store.get(name));
    store.put(change(old === undefined ? null : new Uint8Array(old)), name);
    await done;
  }

  async put(name, bytes) { await this.change(name, () => bytes); }

  remove(name) {
    return this.inTime(async () => {
      const database = await this.open();
      const transaction = database.transaction(STORE, 'readwrite');
      transaction.objectStore(STORE).delete(name);
      await new Promise((resolve, reject) => {
        transaction.oncomplete = resolve;
        transaction.onerror = () => reject(transaction.error);
      });
    });
  }
}

function errorOf(error) {
  return error && error.name === 'QuotaExceededError' ? FileError.DiskFull : FileError.DeviceError;
}

// The error a name gives before any storage is asked, as on a disk, so that
// every save keeps its name between the game's faces: a folder in the name,
// or a name that is a folder itself (. and ..), which no save can be.
function refusedName(name) {
  if (name === '') return FileError.BadName;
  if (name.includes('/') || name.includes('\\')) return FileError.PathNotFound;
  if (name === '.' || name === '..') return FileError.AccessDenied;
  return null;
}

// A file of the site's own: its bytes, or the HTTP status that refused them
// (as the page's first script asks for the opening picture).
export function siteBytes(name) {
  return fetch(name).then((response) => (response.ok ? response.arrayBuffer() : response.status));
}

// What the module's WebFiles asks for.
export class GameFiles {
  constructor(store, onSaved) {
    this.store = store;
    this.onSaved = onSaved;
    this.site = new Map();
    this.lastRead = new Uint8Array(0);
  }

  // A picture file of the site, fetched once; `asked` is its siteBytes when
  // they have been asked for already.
  siteFile(name, asked = null) {
    if (!this.site.has(name)) {
      this.site.set(name, (asked ?? siteBytes(name)).then((bytes) => {
        if (typeof bytes === 'number') return bytes === 404 ? FileError.NotFound : FileError.DeviceError;
        return new Uint8Array(bytes);
      }, () => FileError.DeviceError));
    }
    return this.site.get(name);
  }

  // A save's bytes, or the error a name gives.
  async saveFile(name) {
    const refused = refusedName(name);
    if (refused !== null) return refused;
    try {
      const bytes = await this.store.get(name);
      return bytes === null ? FileError.NotFound : bytes;
    } catch (error) {
      return FileError.DeviceError;
    }
  }

  file(name) { return name.startsWith(DATA_FOLDER) ? this.siteFile(name) : this.saveFile(name); }

  // The length read, or -1 - error; the bytes wait in takeRead.
  async read(name, limit) {
    const file = await this.file(name);
    if (typeof file === 'number') return -1 - file;
    this.lastRead = file.subarray(0, Math.min(file.length, limit));
    return this.lastRead.length;
  }

  takeRead() {
    const bytes = this.lastRead;
    this.lastRead = new Uint8Array(0);
    return bytes;
  }

  async exists(name) { return typeof (await this.file(name)) !== 'number'; }

  // 0, or 1 + error.
  async update(name, minimum, packed) {
    const writes = writesOf(packed);
    if (name.startsWith(DATA_FOLDER)) return 1 + FileError.AccessDenied;
    const refused = refusedName(name);
    if (refused !== null) return 1 + refused;
    try {
      await this.store.change(name, (old) => {
        let length = Math.max(old ? old.length : 0, minimum);
        for (const write of writes) length = Math.max(length, write.offset + write.bytes.length);
        const bytes = new Uint8Array(length);
        if (old) bytes.set(old);
        for (const write of writes) bytes.set(write.bytes, write.offset);
        return bytes;
      });
    } catch (error) {
      return 1 + errorOf(error);
    }
    this.onSaved(name);
    return 0;
  }
}
