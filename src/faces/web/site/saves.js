// The list of saves beside the game: each can be downloaded as a file (the
// same bytes a save on disk has, so it moves between the game's faces) or
// deleted, and a save file can be brought in from disk.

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
      this.say('Selain ei anna tallentaa: tallennukset eivät säily.');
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
    download.textContent = 'Lataa tiedostona';
    download.setAttribute('aria-label', `Lataa ${name} tiedostona`);
    download.addEventListener('click', () => this.download(name));
    const remove = document.createElement('button');
    remove.type = 'button';
    remove.textContent = 'Poista';
    remove.setAttribute('aria-label', `Poista ${name}`);
    remove.addEventListener('click', () => this.remove(name));
    item.append(label, download, remove);
    return item;
  }

  async download(name) {
    const bytes = await this.store.get(name);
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
    if (window.confirm(`Poistetaanko tallennus ${name}?`)) {
      await this.store.remove(name);
      this.say(`${name} poistettu.`);
      await this.refresh();
    }
    this.giveFocusBack();
  }

  async upload(input) {
    const file = input.files && input.files[0];
    input.value = '';
    if (!file) return;
    if (file.size > UPLOAD_LIMIT) {
      this.say(`${file.name} on liian suuri tallennukseksi.`);
    } else {
      const names = await this.store.names();
      if (!names.includes(file.name) || window.confirm(`Korvataanko tallennus ${file.name}?`)) {
        await this.store.put(file.name, new Uint8Array(await file.arrayBuffer()));
        this.say(`${file.name} tuotu: lataa se pelissä tällä nimellä.`);
        await this.refresh();
      }
    }
    this.giveFocusBack();
  }
}
