// The device contract's page: the game page's own markup and page object,
// with the contract's module in place of the game. window.startContract(args)
// starts the module; the cases, the result and every screen seen are told in
// window.kalvenkuru. The build joins the page's modules into it, as it does
// for the game's page.
import createContract from './kalvenkuru_contract.js';
import {startPage} from '../../../../src/faces/web/site/page.js';

const markup = await (await fetch('../site/index.html')).text();
document.body.replaceChildren(...new DOMParser().parseFromString(markup, 'text/html').body.children);
const {page, state} = startPage();
Object.assign(state, {cases: null, result: null, seen: ''});
const showText = page.showText;
page.showText = (...screen) => {
  showText(...screen);
  state.seen += `${state.rows().join('\n')}\n`;
};
page.contractCases = (json) => { state.cases = JSON.parse(json); };
page.contractResult = (result) => { state.result = result; };
window.startContract = (args) => { createContract({page, arguments: args}); };
