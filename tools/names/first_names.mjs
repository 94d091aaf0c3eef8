// 481 entries of names often heard on a court, then the 1,219 male names of the 1990 US census.
import { readFileSync } from "node:fs";

const words = (text) => text.trim().split(/\s+/);
const repeat = (names, times) => names.flatMap((name) => Array(times).fill(name));

// The census list holds women's names, clerks' abbreviations and names that invite a snigger.
const unfit = new Set(
  words(`Adolph Andrea Antonia Brain Carmen Carol Chas Connie Dick Dong Erin Frances Gail Gayle Gaylord
    Hung Hyman Jc Joan Joesph Jospeh Lauren Laverne Long Man Manual Maria Mary Mckinley Numbers
    Patricia Robt Shirley Son Wm`),
);
const standIns = words(`Aidan Alistair Anders Ansel Barnaby Bram Callum Caspar Cormac Declan Dermot Eamon
  Evander Ewan Finn Fraser Gideon Griffin Hamish Holden Ivo Keaton Kieran Lachlan Leopold Magnus
  Niall Orson Pascal Rhys Ronan Rowan Soren Tobin Torin`);

// Census names with further entries: how many each, and for whom.
const favourites = [
  [8, "Chris"],
  [7, "James Marcus"],
  [6, "Anthony"],
  [5, "Brandon Jordan Michael Tyler"],
  [4, "Andre Darius Derrick Eric Isaiah Jason Justin Kevin Malik"],
  [3, `Aaron Cameron Corey Damian David Devin Elijah Jamal Jeremy John Josh Kyle Lance Miles Nick Ryan
    Terrence Trey Tyrone Xavier`],
  [2, `Alex Antoine Austin Ben Caleb Cedric Cody Cole Dante Darnell Demetrius Deon Desmond Donovan Dorian
    Drew Evan Gary Grant Ian Jared Jerome Julian Keith Kendall Lamar Luke Marquis Mason Maurice Quincy
    Rashad Reggie Terrell Wesley`],
];
const furtherFavourites = 121; // the commonest of the rest get one more entry

const modernTwice = words("Amari Davion Jabari Jaden Jalen Jaylen Keon Khalil Trevon Tyrese");
const modernOnce = words(`AJ CJ DJ JT TJ DeAndre DeMarcus DeShawn DeVonte JaMichael LaRon KeShawn Jr
  Ace Akeem Amir Andrei Armani Arvydas Asher Axel Bogdan Boomer Braxton Brayden Bronson Cade Camden Cash
  Cassius Champ Chidi Colt Cooper Dakari Darko Dashiell Davonte Dax Deion Dejan Demario Denzel Deontay
  Deuce Dimitri Dontae Dragan Duke Dutch Easton Emeka Enzo Flash Goran Grayson Hakim Hudson Ibrahim Idris
  Igor Ishmael Jace Jacoby Jaheim Jahlil Jamir Jaquan Jarell Javon Jaxon Jayden Jelani Jett Kade Kaleb
  Kamari Keandre Kellan Kenji Keyon Knox Kofi Kwame Latrell Liam Maceo Malachi Mamadou Marko Mateo
  Maverick Mekhi Montrell Moussa Nasir Nico Nikolai Obi Omari Orion Ousmane Paxton Quade Raekwon Raheem
  Rasheed Remy Ryder Sekou Shamar Skip Tariq Tate Tavon Tex Thiago Tremaine Tyrek Uriah Vlad
  Yannick Yusuf Zaire Zavier Zeke`);

export function firstNames() {
  const spare = [...standIns];
  const census = words(readFileSync(new URL("census_first.txt", import.meta.url), "utf8")).map((name) =>
    unfit.has(name) ? spare.shift() : name,
  );
  const favoured = favourites.flatMap(([times, names]) => repeat(words(names), times));
  const further = census.filter((name) => !favoured.includes(name)).slice(0, furtherFavourites);
  return [...favoured, ...further, ...repeat(modernTwice, 2), ...modernOnce, ...census];
}
