/*
 * Answers questions about countries from one built-in table: which row an ISO code means, which
 * rows a search text finds, whether digits are a dial code, and where the sign-in screen starts.
 * allCountries owns the rows and the other lookups read them through it. The table and the
 * dial-code set are built on first use and not changed afterwards. India is the fallback row, so
 * its entry has to stay in the table.
 */
#include "session/countries.h"

#include "session/phone_numbers.h"

#include <QHash>
#include <QSet>

namespace qv {

using namespace Qt::StringLiterals;

// Hashes the ISO code alone because operator== compares nothing else; taking in the name or dial
// code could give equal rows different hashes and break QSet and QHash.
size_t qHash(const Country &country, size_t seed) noexcept
{
    return qHash(country.iso, seed);
}

// Hands out a reference to a static list, so it stays valid for the run and no rows are copied.
// The first call builds the list, and C++ makes other threads wait until that is done.
const QList<Country> &allCountries()
{
    // Rows must stay in name order, since searchCountries returns them as they stand here. ISO
    // codes must be unique and in capitals, because countryOf takes the first equal one. Dial
    // codes may repeat, as "1" does for Canada and the United States or "7" for Kazakhstan and
    // Russia, so a dial code alone does not name a row.
    static const QList<Country> table{
        {u"AF"_s, u"Afghanistan"_s, u"93"_s},
        {u"AL"_s, u"Albania"_s, u"355"_s},
        {u"DZ"_s, u"Algeria"_s, u"213"_s},
        {u"AD"_s, u"Andorra"_s, u"376"_s},
        {u"AO"_s, u"Angola"_s, u"244"_s},
        {u"AG"_s, u"Antigua and Barbuda"_s, u"1"_s},
        {u"AR"_s, u"Argentina"_s, u"54"_s},
        {u"AM"_s, u"Armenia"_s, u"374"_s},
        {u"AW"_s, u"Aruba"_s, u"297"_s},
        {u"AU"_s, u"Australia"_s, u"61"_s},
        {u"AT"_s, u"Austria"_s, u"43"_s},
        {u"AZ"_s, u"Azerbaijan"_s, u"994"_s},
        {u"BS"_s, u"Bahamas"_s, u"1"_s},
        {u"BH"_s, u"Bahrain"_s, u"973"_s},
        {u"BD"_s, u"Bangladesh"_s, u"880"_s},
        {u"BB"_s, u"Barbados"_s, u"1"_s},
        {u"BY"_s, u"Belarus"_s, u"375"_s},
        {u"BE"_s, u"Belgium"_s, u"32"_s},
        {u"BZ"_s, u"Belize"_s, u"501"_s},
        {u"BJ"_s, u"Benin"_s, u"229"_s},
        {u"BM"_s, u"Bermuda"_s, u"1"_s},
        {u"BT"_s, u"Bhutan"_s, u"975"_s},
        {u"BO"_s, u"Bolivia"_s, u"591"_s},
        {u"BA"_s, u"Bosnia and Herzegovina"_s, u"387"_s},
        {u"BW"_s, u"Botswana"_s, u"267"_s},
        {u"BR"_s, u"Brazil"_s, u"55"_s},
        {u"BN"_s, u"Brunei"_s, u"673"_s},
        {u"BG"_s, u"Bulgaria"_s, u"359"_s},
        {u"BF"_s, u"Burkina Faso"_s, u"226"_s},
        {u"BI"_s, u"Burundi"_s, u"257"_s},
        {u"KH"_s, u"Cambodia"_s, u"855"_s},
        {u"CM"_s, u"Cameroon"_s, u"237"_s},
        {u"CA"_s, u"Canada"_s, u"1"_s},
        {u"CV"_s, u"Cape Verde"_s, u"238"_s},
        {u"KY"_s, u"Cayman Islands"_s, u"1"_s},
        {u"CF"_s, u"Central African Republic"_s, u"236"_s},
        {u"TD"_s, u"Chad"_s, u"235"_s},
        {u"CL"_s, u"Chile"_s, u"56"_s},
        {u"CN"_s, u"China"_s, u"86"_s},
        {u"CO"_s, u"Colombia"_s, u"57"_s},
        {u"KM"_s, u"Comoros"_s, u"269"_s},
        {u"CG"_s, u"Congo"_s, u"242"_s},
        {u"CD"_s, u"Congo (DRC)"_s, u"243"_s},
        {u"CR"_s, u"Costa Rica"_s, u"506"_s},
        {u"CI"_s, u"Côte d'Ivoire"_s, u"225"_s},
        {u"HR"_s, u"Croatia"_s, u"385"_s},
        {u"CU"_s, u"Cuba"_s, u"53"_s},
        {u"CY"_s, u"Cyprus"_s, u"357"_s},
        {u"CZ"_s, u"Czechia"_s, u"420"_s},
        {u"DK"_s, u"Denmark"_s, u"45"_s},
        {u"DJ"_s, u"Djibouti"_s, u"253"_s},
        {u"DM"_s, u"Dominica"_s, u"1"_s},
        {u"DO"_s, u"Dominican Republic"_s, u"1"_s},
        {u"EC"_s, u"Ecuador"_s, u"593"_s},
        {u"EG"_s, u"Egypt"_s, u"20"_s},
        {u"SV"_s, u"El Salvador"_s, u"503"_s},
        {u"GQ"_s, u"Equatorial Guinea"_s, u"240"_s},
        {u"ER"_s, u"Eritrea"_s, u"291"_s},
        {u"EE"_s, u"Estonia"_s, u"372"_s},
        {u"SZ"_s, u"Eswatini"_s, u"268"_s},
        {u"ET"_s, u"Ethiopia"_s, u"251"_s},
        {u"FJ"_s, u"Fiji"_s, u"679"_s},
        {u"FI"_s, u"Finland"_s, u"358"_s},
        {u"FR"_s, u"France"_s, u"33"_s},
        {u"GA"_s, u"Gabon"_s, u"241"_s},
        {u"GM"_s, u"Gambia"_s, u"220"_s},
        {u"GE"_s, u"Georgia"_s, u"995"_s},
        {u"DE"_s, u"Germany"_s, u"49"_s},
        {u"GH"_s, u"Ghana"_s, u"233"_s},
        {u"GI"_s, u"Gibraltar"_s, u"350"_s},
        {u"GR"_s, u"Greece"_s, u"30"_s},
        {u"GD"_s, u"Grenada"_s, u"1"_s},
        {u"GU"_s, u"Guam"_s, u"1"_s},
        {u"GT"_s, u"Guatemala"_s, u"502"_s},
        {u"GN"_s, u"Guinea"_s, u"224"_s},
        {u"GW"_s, u"Guinea-Bissau"_s, u"245"_s},
        {u"GY"_s, u"Guyana"_s, u"592"_s},
        {u"HT"_s, u"Haiti"_s, u"509"_s},
        {u"HN"_s, u"Honduras"_s, u"504"_s},
        {u"HK"_s, u"Hong Kong"_s, u"852"_s},
        {u"HU"_s, u"Hungary"_s, u"36"_s},
        {u"IS"_s, u"Iceland"_s, u"354"_s},
        {u"IN"_s, u"India"_s, u"91"_s},
        {u"ID"_s, u"Indonesia"_s, u"62"_s},
        {u"IR"_s, u"Iran"_s, u"98"_s},
        {u"IQ"_s, u"Iraq"_s, u"964"_s},
        {u"IE"_s, u"Ireland"_s, u"353"_s},
        {u"IL"_s, u"Israel"_s, u"972"_s},
        {u"IT"_s, u"Italy"_s, u"39"_s},
        {u"JM"_s, u"Jamaica"_s, u"1"_s},
        {u"JP"_s, u"Japan"_s, u"81"_s},
        {u"JO"_s, u"Jordan"_s, u"962"_s},
        {u"KZ"_s, u"Kazakhstan"_s, u"7"_s},
        {u"KE"_s, u"Kenya"_s, u"254"_s},
        {u"KI"_s, u"Kiribati"_s, u"686"_s},
        {u"XK"_s, u"Kosovo"_s, u"383"_s},
        {u"KW"_s, u"Kuwait"_s, u"965"_s},
        {u"KG"_s, u"Kyrgyzstan"_s, u"996"_s},
        {u"LA"_s, u"Laos"_s, u"856"_s},
        {u"LV"_s, u"Latvia"_s, u"371"_s},
        {u"LB"_s, u"Lebanon"_s, u"961"_s},
        {u"LS"_s, u"Lesotho"_s, u"266"_s},
        {u"LR"_s, u"Liberia"_s, u"231"_s},
        {u"LY"_s, u"Libya"_s, u"218"_s},
        {u"LI"_s, u"Liechtenstein"_s, u"423"_s},
        {u"LT"_s, u"Lithuania"_s, u"370"_s},
        {u"LU"_s, u"Luxembourg"_s, u"352"_s},
        {u"MO"_s, u"Macao"_s, u"853"_s},
        {u"MG"_s, u"Madagascar"_s, u"261"_s},
        {u"MW"_s, u"Malawi"_s, u"265"_s},
        {u"MY"_s, u"Malaysia"_s, u"60"_s},
        {u"MV"_s, u"Maldives"_s, u"960"_s},
        {u"ML"_s, u"Mali"_s, u"223"_s},
        {u"MT"_s, u"Malta"_s, u"356"_s},
        {u"MH"_s, u"Marshall Islands"_s, u"692"_s},
        {u"MR"_s, u"Mauritania"_s, u"222"_s},
        {u"MU"_s, u"Mauritius"_s, u"230"_s},
        {u"MX"_s, u"Mexico"_s, u"52"_s},
        {u"FM"_s, u"Micronesia"_s, u"691"_s},
        {u"MD"_s, u"Moldova"_s, u"373"_s},
        {u"MC"_s, u"Monaco"_s, u"377"_s},
        {u"MN"_s, u"Mongolia"_s, u"976"_s},
        {u"ME"_s, u"Montenegro"_s, u"382"_s},
        {u"MA"_s, u"Morocco"_s, u"212"_s},
        {u"MZ"_s, u"Mozambique"_s, u"258"_s},
        {u"MM"_s, u"Myanmar"_s, u"95"_s},
        {u"NA"_s, u"Namibia"_s, u"264"_s},
        {u"NR"_s, u"Nauru"_s, u"674"_s},
        {u"NP"_s, u"Nepal"_s, u"977"_s},
        {u"NL"_s, u"Netherlands"_s, u"31"_s},
        {u"NZ"_s, u"New Zealand"_s, u"64"_s},
        {u"NI"_s, u"Nicaragua"_s, u"505"_s},
        {u"NE"_s, u"Niger"_s, u"227"_s},
        {u"NG"_s, u"Nigeria"_s, u"234"_s},
        {u"KP"_s, u"North Korea"_s, u"850"_s},
        {u"MK"_s, u"North Macedonia"_s, u"389"_s},
        {u"NO"_s, u"Norway"_s, u"47"_s},
        {u"OM"_s, u"Oman"_s, u"968"_s},
        {u"PK"_s, u"Pakistan"_s, u"92"_s},
        {u"PW"_s, u"Palau"_s, u"680"_s},
        {u"PS"_s, u"Palestine"_s, u"970"_s},
        {u"PA"_s, u"Panama"_s, u"507"_s},
        {u"PG"_s, u"Papua New Guinea"_s, u"675"_s},
        {u"PY"_s, u"Paraguay"_s, u"595"_s},
        {u"PE"_s, u"Peru"_s, u"51"_s},
        {u"PH"_s, u"Philippines"_s, u"63"_s},
        {u"PL"_s, u"Poland"_s, u"48"_s},
        {u"PT"_s, u"Portugal"_s, u"351"_s},
        {u"PR"_s, u"Puerto Rico"_s, u"1"_s},
        {u"QA"_s, u"Qatar"_s, u"974"_s},
        {u"RO"_s, u"Romania"_s, u"40"_s},
        {u"RU"_s, u"Russia"_s, u"7"_s},
        {u"RW"_s, u"Rwanda"_s, u"250"_s},
        {u"KN"_s, u"Saint Kitts and Nevis"_s, u"1"_s},
        {u"LC"_s, u"Saint Lucia"_s, u"1"_s},
        {u"VC"_s, u"Saint Vincent and the Grenadines"_s, u"1"_s},
        {u"WS"_s, u"Samoa"_s, u"685"_s},
        {u"SM"_s, u"San Marino"_s, u"378"_s},
        {u"ST"_s, u"São Tomé and Príncipe"_s, u"239"_s},
        {u"SA"_s, u"Saudi Arabia"_s, u"966"_s},
        {u"SN"_s, u"Senegal"_s, u"221"_s},
        {u"RS"_s, u"Serbia"_s, u"381"_s},
        {u"SC"_s, u"Seychelles"_s, u"248"_s},
        {u"SL"_s, u"Sierra Leone"_s, u"232"_s},
        {u"SG"_s, u"Singapore"_s, u"65"_s},
        {u"SK"_s, u"Slovakia"_s, u"421"_s},
        {u"SI"_s, u"Slovenia"_s, u"386"_s},
        {u"SB"_s, u"Solomon Islands"_s, u"677"_s},
        {u"SO"_s, u"Somalia"_s, u"252"_s},
        {u"ZA"_s, u"South Africa"_s, u"27"_s},
        {u"KR"_s, u"South Korea"_s, u"82"_s},
        {u"SS"_s, u"South Sudan"_s, u"211"_s},
        {u"ES"_s, u"Spain"_s, u"34"_s},
        {u"LK"_s, u"Sri Lanka"_s, u"94"_s},
        {u"SD"_s, u"Sudan"_s, u"249"_s},
        {u"SR"_s, u"Suriname"_s, u"597"_s},
        {u"SE"_s, u"Sweden"_s, u"46"_s},
        {u"CH"_s, u"Switzerland"_s, u"41"_s},
        {u"SY"_s, u"Syria"_s, u"963"_s},
        {u"TW"_s, u"Taiwan"_s, u"886"_s},
        {u"TJ"_s, u"Tajikistan"_s, u"992"_s},
        {u"TZ"_s, u"Tanzania"_s, u"255"_s},
        {u"TH"_s, u"Thailand"_s, u"66"_s},
        {u"TL"_s, u"Timor-Leste"_s, u"670"_s},
        {u"TG"_s, u"Togo"_s, u"228"_s},
        {u"TO"_s, u"Tonga"_s, u"676"_s},
        {u"TT"_s, u"Trinidad and Tobago"_s, u"1"_s},
        {u"TN"_s, u"Tunisia"_s, u"216"_s},
        {u"TR"_s, u"Türkiye"_s, u"90"_s},
        {u"TM"_s, u"Turkmenistan"_s, u"993"_s},
        {u"TV"_s, u"Tuvalu"_s, u"688"_s},
        {u"UG"_s, u"Uganda"_s, u"256"_s},
        {u"UA"_s, u"Ukraine"_s, u"380"_s},
        {u"AE"_s, u"United Arab Emirates"_s, u"971"_s},
        {u"GB"_s, u"United Kingdom"_s, u"44"_s},
        {u"US"_s, u"United States"_s, u"1"_s},
        {u"UY"_s, u"Uruguay"_s, u"598"_s},
        {u"UZ"_s, u"Uzbekistan"_s, u"998"_s},
        {u"VU"_s, u"Vanuatu"_s, u"678"_s},
        {u"VE"_s, u"Venezuela"_s, u"58"_s},
        {u"VN"_s, u"Vietnam"_s, u"84"_s},
        {u"YE"_s, u"Yemen"_s, u"967"_s},
        {u"ZM"_s, u"Zambia"_s, u"260"_s},
        {u"ZW"_s, u"Zimbabwe"_s, u"263"_s},
    };
    return table;
}

// Only a whole code counts: "91" is true, while "9", "+91" and the empty string are false.
bool isDialCode(const QString &prefix)
{
    // Built once from the table by the lambda, so later calls need one hash lookup instead of a
    // pass over the rows. Countries that share a code, such as those under "1", collapse into one
    // entry.
    static const QSet<QString> dials = [] {
        QSet<QString> set;
        for (const Country &country : allCountries())
            set.insert(country.dial);
        return set;
    }();
    return dials.contains(prefix);
}

// " us " becomes "US" and finds the United States; "xx" or an empty code finds no row and ends at
// India.
Country countryOf(const QString &code)
{
    const QString iso = code.trimmed().toUpper();
    for (const Country &country : allCountries()) {
        if (country.iso == iso)
            return country;
    }
    // Calls itself once more with a code that is in the table, so the recursion stops there. If
    // the "IN" row were removed or its code changed, this would call itself without end.
    return countryOf(u"IN"_s);
}

// Keeps a row when at least one of three tests holds, and gives an empty list when none fits. "us"
// finds Australia and Russia by name and the United States by ISO code; "+97" finds Nepal (977)
// and Qatar (974), among others, by dial code.
QList<Country> searchCountries(const QString &query)
{
    const QString q = query.trimmed().toLower();
    // An empty query means no filter. The returned list shares its data with the table until
    // someone changes it, so the rows are not copied here.
    if (q.isEmpty())
        return allCountries();
    const QString digits = digitsOf(q);
    QString withoutPlus = q;
    withoutPlus.remove(u'+');
    // True when the query is nothing but digits and plus signs: "+91" leaves "91" on both sides,
    // while "a1" leaves "1" against "a1". The empty check matters for a lone "+", because each
    // dial code starts with the empty string and the whole table would match.
    const bool byDial = !digits.isEmpty() && digits == withoutPlus;

    QList<Country> found;
    for (const Country &country : allCountries()) {
        // Names match anywhere inside, ISO codes only as a whole and dial codes from the front.
        // The table's side is lowered because q already is. One condition for all three adds a row
        // once even if several hold, as "in" fits both India's name and its code.
        if (country.name.toLower().contains(q) || country.iso.toLower() == q
            || (byDial && country.dial.startsWith(digits)))
            found.append(country);
    }
    return found;
}

// Offsets east of UTC are positive, so 19800 seconds give 330 minutes and India, and -18000
// seconds give -300 and the United States.
Country defaultCountry(std::chrono::seconds timeZoneOffset)
{
    // Whole minutes, truncated toward zero.
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(timeZoneOffset).count();
    // Both ends count: -36000 seconds (-600) and -12600 seconds (-210) give the United States.
    // Truncation drops spare seconds, so -12599 gives -209 and India, while -36059 still gives
    // -600.
    return minutes >= -600 && minutes <= -210 ? countryOf(u"US"_s) : countryOf(u"IN"_s);
}

} // namespace qv
