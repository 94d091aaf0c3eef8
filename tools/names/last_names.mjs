// 850 entries of common and international family names, then 18,839 of the 1990 US census from A to Z.
import { createRequire } from "node:module";

const load = createRequire(import.meta.url);
const words = (text) => text.trim().split(/\s+/);

const thrice = 14; // the commonest names: twice in the first block, and again in the second
const inBothBlocks = 314;
const twiceInFirstOnly = 4;
const firstBlockNames = 832;
const secondBlockNames = 18839;

const compound = [
  ...words(`Abdul-Malik Baptiste-Roy Carter-Hayes Davis-Bell El-Amin Hill-Porter Jean-Louis Lloyd-Evans
    Saint-Fleur D'Angelo N'Diaye O'Brien O'Connor DeLuca DeWitt DiMarco LaSalle LeBlanc MacDonald
    McBride McCarthy McClain McCoy McCray McDaniel McDonald McDowell McFadden McGee McGuire McIntyre
    McKay McKenzie McKinney McKnight McLean McMillan McNeil`),
  "De La Rosa",
  "Van Buren",
  "Van Der Berg",
];

const international = words(`Abara Adeyemi Afolabi Akande Amadi Asante Balogun Bangura Boateng Camara
  Cisse Coulibaly Diallo Diarra Diop Eze Fofana Gueye Kamara Keita Konate Mensah Mwangi Nwosu Obi Okeke
  Okonkwo Osei Owusu Sesay Sow Sylla Toure Traore Andric Babic Blazevic Horvat Ilic Jankovic Jovanovic
  Knezevic Kovacevic Lazic Markovic Milosavljevic Nikolic Pavlovic Perkovic Popovic Simic Stankovic
  Tomic Vidmar Zupan Antonov Belov Fedorov Ivanov Kozlov Kuznetsov Lebedev Morozov Orlov Petrov Smirnov
  Sokolov Volkov Bondarenko Kovalenko Shevchuk Balciunas Berzins Jankauskas Kalnins Ozols Petrauskas
  Urbonas Aksoy Arslan Aydin Celik Demir Kaya Ozturk Sahin Yildiz Yilmaz Alexiou Georgiou Nikolaidis
  Papadakis Vlachos Bellini Colombo Fabbri Galli Moretti Rinaldi Almeida Azevedo Barbosa Carvalho
  Nogueira Ribeiro Teixeira Aranda Etxeberria Iglesias Navarrete Urrutia Chevalier Fontaine Garnier
  Lefevre Marchand Rousseau Bakker Jansen Visser Bergstrom Lindqvist Nyberg Korhonen Virtanen Haddad
  Karimi Mansour Nasser Rahimi Hayashi Kobayashi Nakamura Sato Takahashi Guo Liang Sun Xu Zhao Zhou`);

// Real names all, but unkind on the back of a shirt.
const rude = new Set([
  ...load("naughty-words").en,
  ...words(`balls bastarache blackman bone boney coonrod dong dyke dykes dykeman fagg gay gayer gayman
    gaylord gaymon gross hyman kiker kuntz loser lust negri negrin negron nigh nigro raper redman
    savage seaman seamans weiner whiteman wiener hoar hoare hore pecker sambo kraut hooke junk
    christ jesus goering stalin jew gypsy pansy fanny wang`),
]);
const rudePart = /cock|^dick|^butt(?!erf|erw)|^cum(?!m|ber)|^tit[cs]|fu[ck]k|shit|cunt|nigg|whor|sucker/;

// The census drops apostrophes and inner capitals and cuts long names short, so these look misspelt.
const mangled = new RegExp(
  "^(christo(ffers[eo]|pherso)$|mc|st[cgjlmp]|o(b[ar][inry]|c[ao][ln][ln]|d[ao][ny]|dell|grady|ha[lnr]|keefe|kell|leary|lough|" +
    "ma[lr][la]|meara|ne[ai]l|reill|rourke|sh[ae][au]|sull|toole))",
);

export function lastNames() {
  const picked = [...compound, ...international];
  const spelling = (name) => name.toLowerCase().replace(/[^a-z]/g, "");
  const pickedSpellings = new Set(picked.map(spelling));
  const census = load("@zxcvbn-ts/language-en")
    .dictionary.lastnames.filter((name) => /^[a-z]{2,14}$/.test(name) && !pickedSpellings.has(name))
    .filter((name) => !rude.has(name) && !rudePart.test(name) && !mangled.test(name))
    .map((name) => name[0].toUpperCase() + name.slice(1));

  const common = census.splice(0, inBothBlocks);
  const firstOnly = census.splice(0, firstBlockNames - inBothBlocks - picked.length);
  const repeated = [...common.slice(0, thrice), ...firstOnly.slice(0, twiceInFirstOnly)];
  const secondBlock = [...common, ...census].slice(0, secondBlockNames).sort();
  return [...common, ...firstOnly, ...picked, ...repeated, ...secondBlock];
}
