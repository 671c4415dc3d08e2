// The page's own words: its buttons, messages and dialogs, in Finnish and
// in English. The game's text is never among them: the game speaks its own
// Finnish whatever the browser asks for. The page speaks Finnish unless the
// browser prefers English to it.
//
// An element names its words in data-words ("key" for its text, or
// "attribute:key" pairs, space-separated); a key that is a function takes
// the page's values, and an empty data-words marks an element whose words
// the page's code puts in.

const FINNISH = {
  language: 'fi',
  helpKeys: 'Kirjoita vastaukset näppäimistöllä ja paina Enter. Ääni kuuluu ensimmäisen näppäimen jälkeen.',
  fullscreen: 'Koko näyttö',
  fullscreenTitle: 'Koko näyttö (F11)',
  thinFont: 'Ohuet kirjaimet',
  title: 'Kalvenkuru',
  gameLabel: 'Peli',
  readerToggle: 'Pelin teksti ruudunlukijalle',
  readerVerbose: 'Kerro joka sivu kokonaan',
  readerAgain: 'Kerro sivu uudelleen',
  readerRegion: 'Pelin teksti',
  savesTitle: 'Tallennetut pelit',
  savesEmpty: 'Ei tallennuksia. Tallenna pelissä valikosta; tallennus säilyy selaimessa.',
  upload: 'Tuo tallennus tiedostosta',
  savesRefused: 'Selain ei anna tallentaa: tallennukset eivät säily.',
  download: 'Vie tiedostoksi',
  downloadNamed: (name) => `Vie ${name} tiedostoksi`,
  remove: 'Poista',
  removeNamed: (name) => `Poista ${name}`,
  removeAsk: (name) => `Poistetaanko tallennus ${name}?`,
  removed: (name) => `${name} poistettu.`,
  tooLarge: (name) => `${name} on liian suuri tallennukseksi.`,
  replaceAsk: (name) => `Korvataanko tallennus ${name}?`,
  uploaded: (name) => `${name} tuotu: lataa se pelissä tällä nimellä.`,
  ended: 'Peli päättyi.',
  endedGoOn: 'Voit jatkaa viimeisestä käytävästä tai aloittaa alusta.',
  endedAgain: 'Voit aloittaa alusta.',
  endedWith: (note) => `Peli päättyi: ${note}`,
  notStarted: (error) => `Peliä ei voitu käynnistää: ${error}`,
  endedContinue: 'Jatka viimeisestä käytävästä',
  restart: 'Aloita alusta',
  continueTitle: 'Jatketaanko peliä?',
  continueText: (when) => `Selain on pitänyt tallessa pelin, joka jäi kesken${when ? ` (tallennettu ${when})` : ''}. ` +
    'Jatkettu peli alkaa sen kerroksen käytävästä, jossa olit. Uusi peli korvaa tallessa olevan, ' +
    'kun pääset ensimmäiseen käytävään.',
  updateReady: 'Pelistä on uusi versio: se otetaan käyttöön, kun sivu avataan seuraavan kerran.',
  updateNow: 'Ota käyttöön nyt',
  turnHint: 'Käännä puhelin vaakasuoraan, niin ruutu on suurempi.',
  touchField: 'Kirjoita tähän',
  touchFieldName: 'Näppäimistö: kirjoita vastaus',
  keyEscape: 'Esc',
  keyEnter: 'Enter',
  keyUp: 'Nuoli ylös',
  keyDown: 'Nuoli alas',
  keyLeft: 'Nuoli vasemmalle',
  keyRight: 'Nuoli oikealle',
  touchAny: 'Jatka',
  touchAnyName: 'Jatka: mikä tahansa näppäin',
  continueGame: 'Jatka peliä',
  newGame: 'Uusi peli',
  openElsewhere: 'Peli on auki toisessa välilehdessä. Tässäkin voi pelata, mutta tätä peliä ei pidetä tallessa: ' +
    'jatka peliä siinä välilehdessä.',
  keptElsewhere: 'peli oli auki toisessa välilehdessä, joten tätä peliä ei pidetty tallessa.',
  notKept: (cause) => `selain ei pitänyt peliä tallessa (${cause}), joten ”Jatka peliä” jatkaa vanhempaa peliä ` +
    'tai ei mitään.',
  wonNotRemoved: (cause) => `selain ei poistanut voitettua peliä (${cause}), joten ”Jatka peliä” ottaa sen vielä esiin.`,
  notRead: (cause) => `selain ei antanut lukea tallessa ollutta peliä (${cause}), joten alkoi uusi peli.`,
  storageFull: 'selaimen tila on täynnä',
  storageOff: 'selain ei salli tallentamista',
  storageFailed: 'selaimen tallennus ei toiminut',
};

const ENGLISH = {
  language: 'en',
  helpKeys: 'Type your answers on the keyboard and press Enter. The sound starts after the first key. ' +
    'The game itself speaks Finnish.',
  fullscreen: 'Full screen',
  fullscreenTitle: 'Full screen (F11)',
  thinFont: 'Thin letters',
  title: 'Kalvenkuru',
  gameLabel: 'The game',
  readerToggle: 'The game\'s text for a screen reader',
  readerVerbose: 'Tell every page whole',
  readerAgain: 'Tell the page again',
  readerRegion: 'The game\'s text',
  savesTitle: 'Saved games',
  savesEmpty: 'No saves. Save from the game\'s menu; the save stays in this browser.',
  upload: 'Bring in a save from a file',
  savesRefused: 'The browser refuses to store anything: saves will not last.',
  download: 'Download as a file',
  downloadNamed: (name) => `Download ${name} as a file`,
  remove: 'Delete',
  removeNamed: (name) => `Delete ${name}`,
  removeAsk: (name) => `Delete the save ${name}?`,
  removed: (name) => `${name} deleted.`,
  tooLarge: (name) => `${name} is too large to be a save.`,
  replaceAsk: (name) => `Replace the save ${name}?`,
  uploaded: (name) => `${name} brought in: load it in the game by this name.`,
  ended: 'The game has ended.',
  endedGoOn: 'You can go on from the last hub or start again.',
  endedAgain: 'You can start again.',
  endedWith: (note) => `The game has ended: ${note}`,
  notStarted: (error) => `The game could not start: ${error}`,
  endedContinue: 'Go on from the last hub',
  restart: 'Start again',
  continueTitle: 'Go on with the game?',
  continueText: (when) => `The browser has kept a game left unfinished${when ? ` (saved ${when})` : ''}. ` +
    'A game taken up again starts at the hub of the floor you were on. A new game replaces the kept one ' +
    'when you reach the first hub.',
  updateReady: 'A new version of the game is ready: it starts the next time the page is opened.',
  updateNow: 'Start it now',
  turnHint: 'Turn the phone on its side for a larger screen.',
  touchField: 'Type here',
  touchFieldName: 'Keyboard: type your answer',
  keyEscape: 'Esc',
  keyEnter: 'Enter',
  keyUp: 'Arrow up',
  keyDown: 'Arrow down',
  keyLeft: 'Arrow left',
  keyRight: 'Arrow right',
  touchAny: 'Go on',
  touchAnyName: 'Go on: any key',
  continueGame: 'Go on',
  newGame: 'New game',
  openElsewhere: 'The game is open in another tab. You can play here too, but this game is not kept: go on in that tab.',
  keptElsewhere: 'the game was open in another tab, so this game was not kept.',
  notKept: (cause) => `the browser did not keep the game (${cause}), so “Go on” takes up an older game or none.`,
  wonNotRemoved: (cause) => `the browser did not remove the won game (${cause}), so “Go on” takes it up again.`,
  notRead: (cause) => `the browser would not read the kept game (${cause}), so a new game began.`,
  storageFull: 'the browser\'s storage is full',
  storageOff: 'the browser allows no storage',
  storageFailed: 'the browser\'s storage failed',
};

const LANGUAGES = {fi: FINNISH, en: ENGLISH};

// The words for the browser's preferred languages (navigator.languages):
// the first that is Finnish or English decides, Finnish when neither is there.
export function wordsFor(preferred) {
  for (const tag of preferred || []) {
    const words = LANGUAGES[String(tag).toLowerCase().split('-')[0]];
    if (words) return words;
  }
  return FINNISH;
}

export const words = wordsFor(globalThis.navigator?.languages);

// Puts the words into the elements under `root` that name theirs.
export function putWords(root, chosen = words) {
  for (const element of root.querySelectorAll('[data-words]')) {
    for (const entry of element.dataset.words.split(/\s+/).filter(Boolean)) {
      const [attribute, key] = entry.includes(':') ? entry.split(':') : [null, entry];
      if (!(key in chosen)) throw new Error(`the page has no words for ${key}`);
      if (attribute) element.setAttribute(attribute, chosen[key]);
      else element.textContent = chosen[key];
    }
    // The page is Finnish, as the game is: words in another language say so.
    if (chosen.language !== 'fi') element.lang = chosen.language;
  }
}
