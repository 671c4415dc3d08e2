// The web page's entry: starts the game's module on the page. A seed in the
// address (?seed=N) gives a game that can be replayed.
import createKalvenkuru from './kalvenkuru.js';
import {startPage} from './page.js';

const {page, fail} = startPage();
const seed = new URLSearchParams(window.location.search).get('seed');
createKalvenkuru({page, arguments: seed !== null && /^\d+$/.test(seed) ? [seed] : []})
    .catch((error) => fail(`Peliä ei voitu käynnistää: ${error}`));
