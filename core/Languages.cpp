/*
 * Supplies the fixed list of language names, built once on the first call and handed out by
 * reference to every caller.
 */
#include "core/Languages.h"

namespace Languages {

const QStringList &all()
{
    // A static local, so the list is built once, on the first call; its order is the order callers
    // show.
    static const QStringList list = {
        "Afrikaans", "Ainu", "Albanese", "Amarico", "Antico prussiano", "Arabo", "Aragonese",
        "Aramaico", "Armeno", "Asturiano", "Aymara", "Azero", "Bahasa", "Basco", "Bashkardi",
        "Basso-tedesco", "Bengali", "Berbero", "Bhojpuri", "Bielorusso", "Birmano", "Bretone",
        "Bulgaro", "Cantonese", "Canzese", "Careliano", "Careliano proprio", "Casciubo", "Catalano",
        "Ceceno", "Ceco", "Chamorro", "Cherokee", "Cheyenne", "Chibcha", "Chichewa", "Chirghiso",
        "Cinese", "Cinese classico", "Cinese Jinyu", "Cinese mandarino", "Cinese Wu", "Copto",
        "Coreano", "Cornico", "Corso", "Croato", "Curdo", "Curlandese", "Dalmatico", "Danese",
        "Dzongkha", "Ebraico", "Eneziano", "Ersiano", "Esperanto", "Estone", "Europanto", "Ewe",
        "Faroese", "Farsi", "Fiammingo", "Finnico", "Francese", "Frisone", "Friulano", "Gaelico",
        "Galiziano", "Gallese", "Georgiano", "Giapponese", "Giavanese", "Glosa", "Gotico", "Greco",
        "Greco antico", "Gujarati", "Hakka", "Hanti", "Hausa", "Hawaiano", "Hindi", "Igbo",
        "Indonesiano", "Inglese", "Ingrico", "Interlingua de Iala", "Inuit", "Irlandese", "Islandese",
        "Italiano", "Ittito", "Iuraziano", "Ivrit", "Kamassino", "Kannada", "Kazako", "Komi", "Ladino",
        "Lao", "Latino", "Latino sine flexione", "Lettone", "Lingua Franca Nova",
        "Linguaggio dei segni", "Lituano", "Livoniano", "Livvi", "Lombardo", "Ludico", "Maithili",
        "Malayalam", "Malgascio", "Maltese", "Mannese", "Mansi", "Maori", "Mapudungun", "Marathi",
        "Mator", "Min Nan", "Mocscia", "Mongolo", "Nahuatl", "Neneziano", "Nganasan", "Norn", "Norreno",
        "Norvegese", "Occitano", "Ojibwa", "Olandese", "Oriya", "Oromo", "Osseto", "Pali", "Panjabi",
        "Pashto", "Permiaco", "Persiano", "Polacco", "Portoghese", "Punjabi", "Quechua", "Rajasthani",
        "Romancio", "Rumeno", "Russo", "Sami di Akkala", "Sami di Inari", "Sami di Kemi",
        "Sami di Kildin", "Sami di Lule", "Sami di Pite", "Sami di Ter", "Sami di Ume",
        "Sami meridionale", "Sami settentrionale", "Sami skolt", "Sango", "Sanscrito", "Sardo",
        "Scozzese", "Selkupico", "Semigallo", "Serbo", "Serbocroato", "Serbo-lusaziano o sorabo",
        "Sermo", "Siciliano", "Singalese", "Slovacco", "Sloveno", "Somalo", "Spagnolo", "Sumero",
        "Sundanese", "Susu", "Svedese", "Swahili", "Tagalog", "Tagico", "Tamil", "Tataro", "Tedesco",
        "Telugu", "Tereno", "Thai", "Tibetano", "Tigrino", "Tocario", "Turcmeno", "Turco",
        "Turco ottomano", "Ucraino", "Udmurt", "Ungherese", "Unno", "Urdu", "Usbeco", "Vai", "Vallone",
        "Venda", "Vepso", "Vietnamita", "Votico", "Wolof", "Xhosa", "Xiang", "Yiddish", "Zande",
        "Zenaga", "Zulu",
    };
    // The reference stays valid for the rest of the process.
    return list;
}

}  // namespace Languages
