/*
 * Holds the fixed list of countries and finds the flag for a place in it. A country is known here
 * by its index, and Countries and FlagOf read the same table, so an index into the span is also
 * the right argument for FlagOf. The two-letter code doubles as the name of the flag's sprite.
 * Inserting, removing or reordering rows changes the index of the rows after them, so an index
 * kept elsewhere would then point to another country. Some names, such as Åland Islands and
 * Curaçao, go beyond ASCII, so their length in bytes is not their length in letters.
 */
#include "frontend/marathon/countries.h"

namespace nivalune {
namespace {

// clang-format off
constexpr Country kCountries[] = {
    {"ur", "Unknown Realm"}, {"af", "Afghanistan"}, {"ax", "Åland Islands"}, {"al", "Albania"},
    {"dz", "Algeria"}, {"as", "American Samoa"}, {"ad", "Andorra"}, {"ao", "Angola"},
    {"ai", "Anguilla"}, {"aq", "Antarctica"}, {"ag", "Antigua and Barbuda"}, {"ar", "Argentina"},
    {"am", "Armenia"}, {"aw", "Aruba"}, {"au", "Australia"}, {"at", "Austria"},
    {"az", "Azerbaijan"}, {"bs", "Bahamas"}, {"bh", "Bahrain"}, {"bd", "Bangladesh"},
    {"bb", "Barbados"}, {"by", "Belarus"}, {"be", "Belgium"}, {"bz", "Belize"}, {"bj", "Benin"},
    {"bm", "Bermuda"}, {"bt", "Bhutan"}, {"bo", "Bolivia"},
    {"bq", "Bonaire, Sint Eustatius and Saba"}, {"ba", "Bosnia and Herzegovina"},
    {"bw", "Botswana"}, {"bv", "Bouvet Island"}, {"br", "Brazil"},
    {"io", "British Indian Ocean Territory"}, {"bn", "Brunei Darussalam"}, {"bg", "Bulgaria"},
    {"bf", "Burkina Faso"}, {"bi", "Burundi"}, {"cv", "Cabo Verde"}, {"kh", "Cambodia"},
    {"cm", "Cameroon"}, {"ca", "Canada"}, {"ky", "Cayman Islands"},
    {"cf", "Central African Republic"}, {"td", "Chad"}, {"cl", "Chile"}, {"cn", "China"},
    {"cx", "Christmas Island"}, {"cc", "Cocos(Keeling) Islands"}, {"co", "Colombia"},
    {"km", "Comoros"}, {"cg", "Congo"}, {"cd", "Congo (DR)"}, {"ck", "Cook Islands"},
    {"cr", "Costa Rica"}, {"ci", "Côte d'Ivoire"}, {"hr", "Croatia"}, {"cu", "Cuba"},
    {"cw", "Curaçao"}, {"cy", "Cyprus"}, {"cz", "Czechia"}, {"dk", "Denmark"}, {"dj", "Djibouti"},
    {"dm", "Dominica"}, {"do", "Dominican Republic"}, {"ec", "Ecuador"}, {"eg", "Egypt"},
    {"sv", "El Salvador"}, {"gq", "Equatorial Guinea"}, {"er", "Eritrea"}, {"ee", "Estonia"},
    {"sz", "Eswatini"}, {"et", "Ethiopia"}, {"fk", "Falkland Islands(Malvinas)"},
    {"fo", "Faroe Islands"}, {"fj", "Fiji"}, {"fi", "Finland"}, {"fr", "France"},
    {"gf", "French Guiana"}, {"pf", "French Polynesia"}, {"tf", "French Southern Territories"},
    {"ga", "Gabon"}, {"gm", "Gambia"}, {"ge", "Georgia"}, {"de", "Germany"}, {"gh", "Ghana"},
    {"gi", "Gibraltar"}, {"gr", "Greece"}, {"gl", "Greenland"}, {"gd", "Grenada"},
    {"gp", "Guadeloupe"}, {"gu", "Guam"}, {"gt", "Guatemala"}, {"gg", "Guernsey"},
    {"gn", "Guinea"}, {"gw", "Guinea-Bissau"}, {"gy", "Guyana"}, {"ht", "Haiti"},
    {"hm", "Heard Island and McDonald Islands"}, {"va", "Holy See"}, {"hn", "Honduras"},
    {"hk", "Hong Kong"}, {"hu", "Hungary"}, {"is", "Iceland"}, {"in", "India"},
    {"id", "Indonesia"}, {"ir", "Iran"}, {"iq", "Iraq"}, {"ie", "Ireland"}, {"im", "Isle of Man"},
    {"il", "Israel"}, {"it", "Italy"}, {"jm", "Jamaica"}, {"jp", "Japan"}, {"je", "Jersey"},
    {"jo", "Jordan"}, {"kz", "Kazakhstan"}, {"ke", "Kenya"}, {"ki", "Kiribati"},
    {"kp", "Korea (DPR)"}, {"kr", "Korea (South)"}, {"kw", "Kuwait"}, {"kg", "Kyrgyzstan"},
    {"la", "Lao"}, {"lv", "Latvia"}, {"lb", "Lebanon"}, {"ls", "Lesotho"}, {"lr", "Liberia"},
    {"ly", "Libya"}, {"li", "Liechtenstein"}, {"lt", "Lithuania"}, {"lu", "Luxembourg"},
    {"mo", "Macao"}, {"mg", "Madagascar"}, {"mw", "Malawi"}, {"my", "Malaysia"},
    {"mv", "Maldives"}, {"ml", "Mali"}, {"mt", "Malta"}, {"mh", "Marshall Islands"},
    {"mq", "Martinique"}, {"mr", "Mauritania"}, {"mu", "Mauritius"}, {"yt", "Mayotte"},
    {"mx", "Mexico"}, {"fm", "Micronesia"}, {"md", "Moldova"}, {"mc", "Monaco"},
    {"mn", "Mongolia"}, {"me", "Montenegro"}, {"ms", "Montserrat"}, {"ma", "Morocco"},
    {"mz", "Mozambique"}, {"mm", "Myanmar"}, {"na", "Namibia"}, {"nr", "Nauru"}, {"np", "Nepal"},
    {"nl", "Netherlands"}, {"nc", "New Caledonia"}, {"nz", "New Zealand"}, {"ni", "Nicaragua"},
    {"ne", "Niger"}, {"ng", "Nigeria"}, {"nu", "Niue"}, {"nf", "Norfolk Island"},
    {"mk", "North Macedonia"}, {"mp", "Northern Mariana Islands"}, {"no", "Norway"},
    {"om", "Oman"}, {"pk", "Pakistan"}, {"pw", "Palau"}, {"ps", "Palestine, State of"},
    {"pa", "Panama"}, {"pg", "Papua New Guinea"}, {"py", "Paraguay"}, {"pe", "Peru"},
    {"ph", "Philippines"}, {"pn", "Pitcairn"}, {"pl", "Poland"}, {"pt", "Portugal"},
    {"pr", "Puerto Rico"}, {"qa", "Qatar"}, {"re", "Réunion"}, {"ro", "Romania"},
    {"ru", "Russian Federation"}, {"rw", "Rwanda"}, {"bl", "Saint Barthélemy"},
    {"sh", "Saint Helena, Ascension and Tristan da Cunha"}, {"kn", "Saint Kitts and Nevis"},
    {"lc", "Saint Lucia"}, {"mf", "Saint Martin(French part)"},
    {"pm", "Saint Pierre and Miquelon"}, {"vc", "Saint Vincent and the Grenadines"},
    {"ws", "Samoa"}, {"sm", "San Marino"}, {"st", "Sao Tome and Principe"}, {"sa", "Saudi Arabia"},
    {"sn", "Senegal"}, {"rs", "Serbia"}, {"sc", "Seychelles"}, {"sl", "Sierra Leone"},
    {"sg", "Singapore"}, {"sx", "Sint Maarten(Dutch part)"}, {"sk", "Slovakia"},
    {"si", "Slovenia"}, {"sb", "Solomon Islands"}, {"so", "Somalia"}, {"za", "South Africa"},
    {"gs", "South Georgia and the South Sandwich Islands"}, {"ss", "South Sudan"}, {"es", "Spain"},
    {"lk", "Sri Lanka"}, {"sd", "Sudan"}, {"sr", "Suriname"}, {"sj", "Svalbard and Jan Mayen"},
    {"se", "Sweden"}, {"ch", "Switzerland"}, {"sy", "Syrian Arab Republic"}, {"tw", "Taiwan"},
    {"tj", "Tajikistan"}, {"tz", "Tanzania"}, {"th", "Thailand"}, {"tl", "Timor-Leste"},
    {"tg", "Togo"}, {"tk", "Tokelau"}, {"to", "Tonga"}, {"tt", "Trinidad and Tobago"},
    {"tn", "Tunisia"}, {"tr", "Turkey"}, {"tm", "Turkmenistan"},
    {"tc", "Turks and Caicos Islands"}, {"tv", "Tuvalu"}, {"ug", "Uganda"}, {"ua", "Ukraine"},
    {"ae", "United Arab Emirates"}, {"gb", "United Kingdom"}, {"us", "United States of America"},
    {"um", "United States Minor Outlying Islands"}, {"uy", "Uruguay"}, {"uz", "Uzbekistan"},
    {"vu", "Vanuatu"}, {"ve", "Venezuela"}, {"vn", "Viet Nam"}, {"vg", "Virgin Islands(British)"},
    {"vi", "Virgin Islands(U.S.)"}, {"wf", "Wallis and Futuna"}, {"eh", "Western Sahara"},
    {"ye", "Yemen"}, {"zm", "Zambia"}, {"zw", "Zimbabwe"},
};
// clang-format on

}  // namespace

// The span looks straight into the constant table, which lasts as long as the program, so callers
// may keep it and need not free or copy anything. Entry 0 is the Unknown Realm and not a real
// country, so a caller that wants only real ones has to start from 1.
std::span<const Country> Countries() { return kCountries; }

// Turns an index into a sprite by way of the country's code: 0 gives Flags/ur, and 1, Afghanistan,
// gives Flags/af. A new row therefore needs a sprite under its code, in the same lower case as the
// table.
Sprite FlagOf(int countryIndex) {
  // An index outside the table gets an empty Sprite instead of reading past the end, so -1 can be
  // passed in. The upper bound comes from the table itself and follows it when rows are added.
  // std::ssize is signed, so the comparison with an int stays a signed one.
  if (countryIndex < 0 || countryIndex >= std::ssize(kCountries)) return {};
  // The prefix is made a std::string first so that + joins text, and the result is the full sprite
  // name.
  return FindSprite(std::string("Flags/") + kCountries[countryIndex].alpha2);
}

}  // namespace nivalune
