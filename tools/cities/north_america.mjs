// 290 cities of the USA, then 28 of its neighbours.
import { byName, find, places } from "./places.mjs";

const list = (text) => text.trim().split(/,\s+/);
const largeCities = 266;
const large = 100_000;

const states = Object.fromEntries(
  list(`AL Alabama, AK Alaska, AZ Arizona, AR Arkansas, CA California, CO Colorado, CT Connecticut,
    DC District of Columbia, FL Florida, GA Georgia, HI Hawaii, ID Idaho, IL Illinois, IN Indiana,
    IA Iowa, KS Kansas, KY Kentucky, LA Louisiana, MD Maryland, MA Massachusetts, MI Michigan,
    MN Minnesota, MS Mississippi, MO Missouri, MT Montana, NE Nebraska, NV Nevada, NH New Hampshire,
    NJ New Jersey, NM New Mexico, NY New York, NC North Carolina, ND North Dakota, OH Ohio,
    OK Oklahoma, OR Oregon, PA Pennsylvania, RI Rhode Island, SC South Carolina, SD South Dakota,
    TN Tennessee, TX Texas, UT Utah, VA Virginia, WA Washington, WI Wisconsin`).map((entry) => [
    entry.slice(0, 2),
    entry.slice(3),
  ]),
);

// Boroughs, suburbs without a charter and double entries, which the gazetteer lists as cities.
const leftOut = new Set(
  list(`Brooklyn NY, Queens NY, Manhattan NY, The Bronx NY, Staten Island NY, Jamaica NY,
    East Flatbush NY, Washington Heights NY, Astoria NY, Borough Park NY, Sheepshead Bay NY,
    Amherst NY, East Harlem NY, Elmhurst NY, Bushwick NY, Gravesend NY, Corona NY,
    Lexington-Fayette KY, Ironville KY, Meads KY, Paradise NV, Sunrise Manor NV, Spring Valley NV,
    Enterprise NV, Maryvale AZ, Deer Valley AZ, Tempe Junction AZ, Alhambra AZ, East Chattanooga TN,
    Valencia CA, East Los Angeles CA, Richmond CA, East Hampton VA, Metairie Terrace LA,
    North Stamford CT, North Peoria IL, East Independence MO, Brandon FL`),
);

const smallCities = list(`Albany NY, Annapolis MD, Asheville NC, Atlantic City NJ, Bismarck ND,
  Bloomington IN, Brainerd MN, Brockton MA, Champaign IL, Chapel Hill NC, Duluth MN, Erie PA, Flint MI,
  French Lick IN, Gary IN, Iowa City IA, Lawrence KS, Missoula MT, Santa Barbara CA, Santa Fe NM,
  Scranton PA, Trenton NJ, Tuscaloosa AL, Hindman KY`);

// name, country code, region
const neighbours = [
  ...list("Brampton, Mississauga, Ottawa, Toronto").map((name) => [name, "CA", "Ontario, Canada"]),
  ...list("Calgary, Edmonton").map((name) => [name, "CA", "Alberta, Canada"]),
  ...list("Montréal, Québec").map((name) => [name, "CA", "Quebec, Canada"]),
  ["Vancouver", "CA", "British Columbia, Canada"],
  ["Winnipeg", "CA", "Manitoba, Canada"],
  ...list("Chihuahua, Guadalajara, Juárez, Mérida, Mexico City, Monterrey, Puebla, Tijuana").map(
    (name) => [name, "MX", "Mexico"],
  ),
  ...list("Havana, Santa Clara, Santiago de Cuba").map((name) => [name, "CU", "Cuba"]),
  ...list("Ponce, San Juan").map((name) => [name, "PR", "Puerto Rico"]),
  ["Hamilton", "BM", "Hamilton, Bermuda"],
  ["Santo Domingo", "DO", "Dominican Republic"],
  ["Port-au-Prince", "HT", "Haiti"],
  ["Kingston", "JM", "Jamaica"],
  ["Cockburn Town", "TC", "Turks and Caicos Islands"],
];

// Where the game uses another name, census or point of the same place.
const amended = {
  Abilene: { Population: 112714, LatitudeNorth: 32.4545, LongitudeWest: 99.7381 },
  Anchorage: { LatitudeNorth: 61.1775 },
  Brockton: { LongitudeWest: 71.0202 },
  "Cockburn Town": { Population: 3712 },
  Edmonton: { LatitudeNorth: 53.556626 },
  Hamilton: { CityName: "Bermuda", Population: 64237, LatitudeNorth: 32.3078, LongitudeWest: 64.749298 },
  Hindman: { Population: 672 },
  Honolulu: { LatitudeNorth: 21.3259, LongitudeWest: 157.8453 },
  Kingston: { LatitudeNorth: 18.020528 },
  "Mexico City": { Population: 8851620 },
  "New York City": { CityName: "New York", Population: 8363710 },
  Ponce: { LatitudeNorth: 18.0263 },
  "Washington, D.C.": { CityName: "Washington" },
};
const amendedInCanada = { Vancouver: { LongitudeWest: 123.115768 } };

const row = (place) => ({
  CityName: place.name,
  Region: place.region ?? states[place.state],
  Population: place.population,
  LatitudeNorth: +place.latitude.toFixed(4),
  LongitudeWest: -place.longitude.toFixed(4),
  ...amended[place.name],
  ...(place.country === "CA" && amendedInCanada[place.name]),
});

/** The largest cities, but at least one of every state. */
function largestInUSA() {
  const all = places.filter(
    (p) => p.country === "US" && p.population >= large && !leftOut.has(`${p.name} ${p.state}`),
  );
  const leaders = Object.keys(states).map((state) => all.find((p) => p.state === state));
  return [...new Set([...leaders, ...all])].slice(0, largeCities);
}

export function northAmerica() {
  const small = smallCities.map((entry) => find(entry.slice(0, -3), "US", entry.slice(-2)));
  const abroad = neighbours.map(([name, country, region]) => ({ ...find(name, country), region }));
  return [...[...largestInUSA(), ...small].sort(byName), ...abroad.sort(byName)].map(row);
}
