/*
 * Builds contact archives for the benchmarks. It fills one reused Card per contact with values
 * drawn from fixed word lists and one seeded Mersenne Twister, and appends each card to an
 * ArchiveFile opened on a freshly removed path. Maker holds the generator and turns its draws into
 * indices, digit and letter strings, and runs of sentences. generate() looks up every field of the
 * contact layout once by name, then sets each of them on every card in a fixed order of draws.
 * Each value depends only on the seed and the card's position, so a larger archive begins with the
 * same contacts as a smaller one made from the same seed.
 */
#include "bench/ContactArchive.h"

#include "archives/contacts/ContattoCard.h"
#include "core/ArchiveFile.h"
#include "core/CardLayout.h"

#include <QFile>
#include <QStringList>

#include <random>

namespace ContactArchive {

namespace {

// Ten towns and ten occupations; none is contained in another, so a criterion typed as one of
// them matches exactly its tenth of the cards.
const QStringList &towns()
{
    static const QStringList t = {
        QStringLiteral("Forlì"),   QStringLiteral("Cantù"),   QStringLiteral("Agrigento"),
        QStringLiteral("Bolzano"), QStringLiteral("Cagliari"), QStringLiteral("Aosta"),
        QStringLiteral("Lecce"),   QStringLiteral("Trento"),  QStringLiteral("Udine"),
        QStringLiteral("Sanremo"),
    };
    return t;
}

const QStringList &occupations()
{
    static const QStringList o = {
        QStringLiteral("Farmacista"),  QStringLiteral("Ingegnere"),   QStringLiteral("Avvocato"),
        QStringLiteral("Commercialista"), QStringLiteral("Insegnante"), QStringLiteral("Architetto"),
        QStringLiteral("Infermiera"),  QStringLiteral("Geometra"),    QStringLiteral("Idraulico"),
        QStringLiteral("Giornalista"),
    };
    return o;
}

// Kept in the same order as towns(): generate() takes the residence province at the town's own
// index, so an entry moved in one list and not in the other pairs towns with the wrong province.
const QStringList &provinces()
{
    static const QStringList p = {QStringLiteral("FC"), QStringLiteral("CO"), QStringLiteral("AG"),
                                  QStringLiteral("BZ"), QStringLiteral("CA"), QStringLiteral("AO"),
                                  QStringLiteral("LE"), QStringLiteral("TN"), QStringLiteral("UD"),
                                  QStringLiteral("IM")};
    return p;
}

// The surnames and names carry apostrophes, spaces and letters outside ASCII, so the cards written
// hold more than plain ASCII text.
const QStringList &surnames()
{
    static const QStringList s = {
        "Rossi", "Bianchi", "Esposito", "Colombo", "Ricci", "Marino", "Greco", "Bruno", "Gallo",
        "Conti", "De Luca", "Mancini", "Costa", "Giordano", "Rizzo", "Lombardi", "Moretti",
        "Barbieri", "Fontana", "Santoro", "Mariani", "Rinaldi", "Caruso", "D'Angelo", "Galli",
        "Leone", "Longo", "Gentile", "Martinelli", "Vitale", "Serra", "Coppola", "De Santis",
        "D'Amico", "Marchetti", "Parisi", "Villa", "Fabbri", "Zuccalà", "Cefalù", "Niccolì",
        "Pagliarò", "Muñoz", "Müller", "Lefèvre", "Çelik", "Œttinger", "Dell'Orò", "Sciarrà",
        "Castiglioni", "Pellegrini", "Palumbo", "Sanna", "Farina", "Monti", "Cattaneo",
    };
    return s;
}

const QStringList &names()
{
    static const QStringList n = {
        "Mario", "Niccolò", "Zoè", "Noè", "Giosuè", "Mosè", "José", "André", "Chloé", "Françoise",
        "Jürgen", "Ángela", "Luca", "Giulia", "Francesca", "Lorenzo", "Chiara", "Matteo", "Sofia",
        "Alessandro", "Martina", "Andrea", "Federica", "Nicolò", "Elisa", "Gianluca", "Beatrice",
        "Raffaele", "Ilaria", "Tommaso", "Benedetta", "Salvatore", "Agnès", "Ludovica",
    };
    return n;
}

// Sentences for the long fields. text() joins them with spaces, so they are written as whole units
// with their punctuation, quotes and euro sign.
const QStringList &phrases()
{
    static const QStringList p = {
        "Ha chiesto un preventivo per la fornitura annuale, da rivedere entro fine mese.",
        "Preferisce essere contattato la mattina, mai dopo le 18.",
        "Cliente storico: sconto del 10% già concordato, pagamento a 60 giorni.",
        "Interessato all'offerta più completa; attende la brochure aggiornata.",
        "Ha segnalato un ritardo nella consegna dell'ultimo ordine (€ 1.250,00).",
        "Richiede fattura elettronica con codice destinatario; verificare l'indirizzo PEC.",
        "Incontro fissato presso la sede di Forlì; portare i campioni.",
        "Non gradisce le telefonate commerciali: scrivere solo per e-mail.",
        "Ordine ricorrente ogni trimestre; la prossima consegna è in ritardo.",
        "Chiede informazioni sulla garanzia estesa e sull'assistenza a domicilio.",
        "Cœur du projet: rinnovo del contratto di manutenzione entro l'anno.",
        "Da richiamare dopo le ferie per la conferma definitiva dell'acquisto.",
    };
    return p;
}

const QStringList &products()
{
    static const QStringList p = {
        "Consulenza fiscale", "Software gestionale", "Assistenza tecnica", "Corsi di formazione",
        "Materiale d'ufficio", "Arredamento", "Stampanti e toner", "Servizi web",
        "Noleggio auto", "Assicurazioni", "Pulizie uffici", "Traduzioni",
    };
    return p;
}

class Maker {
public:
    explicit Maker(quint32 seed) : m_rng(seed) {}

    // A draw in 0..n-1 from the remainder of the next 32-bit value. n must be positive, so pick()
    // needs a non-empty list.
    int below(int n) { return int(m_rng() % quint32(n)); }
    const QString &pick(const QStringList &l) { return l.at(below(int(l.size()))); }
    // digits() and letters() draw one value per character ('0'..'9' and 'A'..'Z'), so a string of
    // n characters consumes n draws of the sequence.
    QString digits(int n)
    {
        QString s;
        s.reserve(n);
        for (int i = 0; i < n; ++i)
            s.append(QChar(u'0' + below(10)));
        return s;
    }
    QString letters(int n)
    {
        QString s;
        s.reserve(n);
        for (int i = 0; i < n; ++i)
            s.append(QChar(u'A' + below(26)));
        return s;
    }
    // Sentences one after another up to about `length` characters.
    QString text(int length)
    {
        QString s;
        // Whole sentences are appended until the length is reached or passed, so the result
        // overshoots by up to one sentence and is empty when length is zero or less. For 100,
        // sentences of about 60 and 70 characters plus a space give 131.
        while (s.size() < length) {
            if (!s.isEmpty())
                s.append(QLatin1Char(' '));
            s.append(pick(phrases()));
        }
        return s;
    }

private:
    // Seeded once in the constructor. Every value on every card comes from this one sequence, so
    // adding, removing or reordering a draw in generate() changes all the cards that follow for
    // the same seed.
    std::mt19937 m_rng;
};

}  // namespace

// The first town and the first occupation. Each card's residence town and occupation are drawn
// uniformly from ten, so each word selects about a tenth of the cards.
QString searchedTown() { return towns().first(); }
QString searchedOccupation() { return occupations().first(); }

bool generate(const QString &path, int cards, quint32 seed)
{
    // The old file is removed so the ArchiveFile starts from nothing rather than from a previous
    // run's cards.
    QFile::remove(path);
    const CardLayout &l = Contatto::layout();
    ArchiveFile file(l, path);
    if (!file.open())
        return false;

    // Field indices are looked up once here, outside the loop, and reused for every card.
    const auto f = [&l](const char *name) { return l.at(QString::fromLatin1(name)); };
    const int cliente = f("Cliente"), dataNasc = f("DataNasc"), comuneNasc = f("ComuneNasc"),
              provNasc = f("ProvNasc"), sesso = f("Sesso"), recapito = f("Recapito"),
              indirizzo = f("IndirizzoRes"), provRes = f("ProvRes"), comuneRes = f("ComuneRes"),
              cap = f("CapRes"), estremi = f("Estremi"), telCasa = f("TelCasa"), telUff = f("TelUff"),
              telCel = f("TelCel"), fax = f("Fax"), email = f("Email"), codFisc = f("CodFisc"),
              carta = f("Carta"), scadeCarta = f("ScadeCarta"), partitaIva = f("PartitaIva"),
              iban = f("Iban"), documento = f("Documento"), occupazione = f("Occupazione"),
              civile = f("Civile"), titoli = f("Titoli"), prodotti = f("Prodotti"), zona = f("Zona"),
              questioni = f("Questioni"), note = f("Note"), ricontatta = f("Ricontatta"),
              file01 = f("File01"), desc01 = f("Desc01");

    Maker m(seed);
    // One Card is reused for all contacts. Every field looked up above is set on each pass, with
    // empty text where a card has no value, so no value from the previous contact stays in those
    // fields.
    Card card(l);
    for (int i = 0; i < cards; ++i) {
        const QString surname = m.pick(surnames());
        const QString name = m.pick(names());
        // The town's index is kept, not only its name, so the residence province and the town in
        // the identity document agree with it.
        const int townIndex = m.below(int(towns().size()));
        const QString town = towns().at(townIndex);
        // Built as 3, two digits, a space and seven digits. The same string goes to both the
        // contact number and the mobile field.
        const QString phone = QStringLiteral("3") + m.digits(2) + QLatin1Char(' ') + m.digits(7);

        card.setText(cliente, surname + QLatin1Char(' ') + name);
        // Days stop at 28 so every day exists in every month. Years fall in 1940..2004, and day
        // and month are zero-padded, e.g. 07/03/1971.
        card.setText(dataNasc, QStringLiteral("%1/%2/%3")
                                   .arg(1 + m.below(28), 2, 10, QLatin1Char('0'))
                                   .arg(1 + m.below(12), 2, 10, QLatin1Char('0'))
                                   .arg(1940 + m.below(65)));
        card.setText(comuneNasc, m.pick(towns()));
        card.setText(provNasc, m.pick(provinces()));
        card.setText(sesso, m.below(2) ? QStringLiteral("M") : QStringLiteral("F"));
        card.setText(recapito, phone);
        card.setText(indirizzo, QStringLiteral("Via Giuseppe Verdi, ") + QString::number(1 + m.below(200)));
        card.setText(provRes, provinces().at(townIndex));
        card.setText(comuneRes, town);
        card.setText(cap, m.digits(5));
        card.setText(estremi, QStringLiteral("Bonifico bancario a 30 giorni data fattura fine mese"));
        card.setText(telCasa, QStringLiteral("0") + m.digits(2) + QLatin1Char(' ') + m.digits(6));
        card.setText(telUff, QStringLiteral("0") + m.digits(2) + QLatin1Char(' ') + m.digits(6));
        card.setText(telCel, phone);
        // Only cards whose position is a multiple of three get a fax, so the field is empty on two
        // thirds of them.
        card.setText(fax, i % 3 == 0 ? QStringLiteral("0") + m.digits(9) : QString());
        card.setText(email, QStringLiteral("contatto") + QString::number(i) + QStringLiteral("@esempio.it"));
        // Sixteen characters drawn at random in the layout: 6 letters, 2 digits, letter, 2 digits,
        // letter, 3 digits, letter.
        card.setText(codFisc, m.letters(6) + m.digits(2) + m.letters(1) + m.digits(2) + m.letters(1) +
                                  m.digits(3) + m.letters(1));
        card.setText(carta, m.digits(16));
        // Expiry as month/year with years 2026..2031, e.g. 05/2028.
        card.setText(scadeCarta, QStringLiteral("%1/20%2").arg(1 + m.below(12), 2, 10, QLatin1Char('0'))
                                     .arg(26 + m.below(6)));
        card.setText(partitaIva, m.digits(11));
        // Twenty-seven characters: IT, two digits, one letter and 22 digits.
        card.setText(iban, QStringLiteral("IT") + m.digits(2) + m.letters(1) + m.digits(22));
        card.setText(documento, QStringLiteral("Carta d'identità n. ") + m.letters(2) + m.digits(7) +
                                    QStringLiteral(" rilasciata dal Comune di ") + town);
        card.setText(occupazione, m.pick(occupations()));
        card.setText(civile, m.below(2) ? QStringLiteral("Coniugato/a") : QStringLiteral("Celibe/Nubile"));
        card.setText(titoli, QStringLiteral("Laurea magistrale; abilitazione professionale"));
        card.setText(prodotti, m.pick(products()) + QStringLiteral(", ") + m.pick(products()));
        card.setText(zona, QStringLiteral("Zona ") + m.pick(provinces()));
        // Long texts asked for 100..249 and 180..249 characters, each exceeded by up to one
        // sentence (see text()).
        card.setText(questioni, m.text(100 + m.below(150)));
        card.setText(note, m.text(180 + m.below(70)));
        // Even positions are flagged for call-back, exactly half of an even count.
        card.setFlag(ricontatta, i % 2 == 0);
        // Every fifth card, starting with the first, has an attachment path and its description;
        // the others leave both empty.
        const bool attached = i % 5 == 0;
        card.setText(file01, attached ? QStringLiteral("/home/utente/Documenti/Contratti/contratto_") +
                                            QString::number(i) + QStringLiteral(".pdf")
                                      : QString());
        card.setText(desc01, attached ? QStringLiteral("Contratto firmato") : QString());
        // Generation stops at the first card that cannot be appended, and the function reports
        // failure.
        if (!file.append(card))
            return false;
    }
    file.close();
    return true;
}

}  // namespace ContactArchive
