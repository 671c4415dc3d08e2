// The list of saves beside the game: each can be downloaded as a file (the
// same bytes a save on disk has, so it moves between the game's faces) or
// deleted, and a save file can be brought in from disk.
import {words} from './words.js';

const UPLOAD_LIMIT = 1 << 20;  // a save is 4,100 bytes; nothing real comes near this

export class SavePanel {
  constructor(store, elements, giveFocusBack) {
    this.store = store;
    this.list = elements.list;
    this.empty = elements.empty;
    this.message = elements.message;
    this.giveFocusBack = giveFocusBack;
    elements.upload.addEventListener('change', () => this.upload(elements.upload));
  }

  say(text) { this.message.textContent = text; }

  async refresh() {
    let names = [];
    try {
      names = await this.store.names();
    } catch (error) {
      this.say(words.savesRefused);
    }
    this.list.replaceChildren(...names.map((name) => this.item(name)));
    this.empty.hidden = names.length > 0;
  }

  item(name) {
    const item = document.createElement('li');
    const label = document.createElement('span');
    label.className = 'name';
    label.textContent = name;
    const download = document.createElement('button');
    download.type = 'button';
    download.textContent = words.download;
    download.setAttribute('aria-label', words.downloadNamed(name));
    download.addEventListener('click', () => this.download(name));
    const remove = document.createElement('button');
    remove.type = 'button';
    remove.textContent = words.remove;
    remove.setAttribute('aria-label', words.removeNamed(name));
    remove.addEventListener('click', () => this.remove(name));
    item.append(label, download, remove);
    return item;
  }

  async download(name) {
    let bytes = null;
    try {
      bytes = await this.store.get(name);
    } catch {
      this.say(words.savesRefused);
    }
    if (bytes) {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
      link.download = name;
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }
    this.giveFocusBack();
  }

  async remove(name) {
    if (window.confirm(words.removeAsk(name))) {
      try {
        await this.store.remove(name);
        this.say(words.removed(name));
      } catch {
        this.say(words.savesRefused);
      }
      await this.refresh();
    }
    this.giveFocusBack();
  }

  async upload(input) {
    const file = input.files && input.files[0];
    input.value = '';
    if (!file) return;
    if (file.size > UPLOAD_LIMIT) {
      this.say(words.tooLarge(file.name));
    } else {
      try {
        const names = await this.store.names();
        if (!names.includes(file.name) || window.confirm(words.replaceAsk(file.name))) {
          await this.store.put(file.name, new Uint8Array(await file.arrayBuffer()));
          this.say(words.uploaded(file.name));
          await this.refresh();
        }
      } catch {
        this.say(words.savesRefused);
      }
    }
    this.giveFocusBack();
  }
}
