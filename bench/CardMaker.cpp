/*
 * Writes an archive file of a given layout, filled with pseudo-random cards for the benchmark.
 * generate first classifies every field by its name and text room through kindOf and draws a pool
 * of reusable texts for it. It then fills each card field by field according to that kind and
 * appends the card to an ArchiveFile. Each draw comes from one generator seeded by the caller, so
 * the same seed, layout, count and day write the same file. Person, place and plain values start
 * with one of ten marker words; searchWord returns the first of them for such a field, so a
 * criterion typed with it matches about a tenth of the cards.
 */
#include "bench/CardMaker.h"

#include "core/ArchiveFile.h"
#include "core/DateText.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <functional>
#include <random>
#include <vector>

namespace CardMaker {

namespace {

// The ten words that start the plain text fields; none holds another, and none occurs in the
// other texts below, so a word typed as a criterion matches exactly its tenth of a field.
const QStringList &words()
{
    static const QStringList w = {"Aurelia", "Brenta", "Cimone", "Dolomiti", "Fiastra",
                                  "Gargano", "Iseo", "Lario", "Monviso", "Tagliamento"};
    return w;
}

const QStringList &people()
{
    // Person and Borrower fields draw from these names, which include accented letters and
    // apostrophes.
    static const QStringList p = {
        "Rossi Mario", "Bianchi Niccolò", "Esposito Zoè", "Colombo Giosuè", "Ricci José",
        "Marino Chloé", "Greco Françoise", "Bruno Jürgen", "Conti Ángela", "De Luca Luca",
        "Mancini Giulia", "Costa Francesca", "Giordano Lorenzo", "Rizzo Chiara", "Lombardi Matteo",
        "Moretti Sofia", "Barbieri Alessandro", "Fontana Martina", "Santoro Andrea", "Caruso Federica",
        "D'Angelo Nicolò", "Zuccalà Elisa", "Cefalù Gianluca", "Niccolì Beatrice", "Müller Raffaele",
        "Lefèvre Ilaria", "Çelik Tommaso", "Dell'Orò Benedetta", "Sciarrà Salvatore", "Pellegrini Agnès",
    };
    return p;
}

const QStringList &places()
{
    static const QStringList p = {"Forlì", "Cantù", "Agrigento", "Bolzano", "Cagliari", "Aosta",
                                  "Lecce", "Trento", "Udine", "Sanremo", "Perugia", "Ferrara",
                                  "Città di Castello", "Alghero", "Ragusa", "Pordenone"};
    return p;
}

const QStringList &phrases()
{
    // Rng::text joins these with spaces and cuts the result, so plain field texts are made of
    // them.
    static const QStringList p = {
        "Ha chiesto un preventivo per la fornitura annuale, da rivedere entro fine mese.",
        "Preferisce essere contattato la mattina, mai dopo le 18.",
        "Sconto del 10% già concordato, pagamento a 60 giorni data fattura.",
        "Interessato all'offerta più completa; attende la brochure aggiornata.",
        "Segnalato un ritardo nella consegna dell'ultimo ordine (€ 1.250,00).",
        "Richiede fattura elettronica con codice destinatario; verificare la PEC.",
        "Incontro fissato presso la sede di Forlì; portare i campioni.",
        "Non gradisce le telefonate commerciali: scrivere solo per e-mail.",
        "Ordine ricorrente ogni trimestre; la prossima consegna è in ritardo.",
        "Chiede informazioni sulla garanzia estesa e sull'assistenza a domicilio.",
        "Cœur du projet: rinnovo del contratto di manutenzione entro l'anno.",
        "Da richiamare dopo le ferie per la conferma definitiva dell'acquisto.",
        "Relazione finale consegnata; restano da verificare i costi della seconda fase.",
        "Edizione rivista e ampliata, con indice analitico e note al testo.",
    };
    return p;
}

const QStringList &provinces()
{
    // Province fields have room for at most two characters.
    static const QStringList p = {"FC", "CO", "AG", "BZ", "CA", "AO", "LE", "TN", "UD", "IM"};
    return p;
}

// Every draw of generate goes through one instance, so the output depends on the seed and on the
// exact order of the draws; adding or moving a draw changes every later value.
class Rng {
public:
    explicit Rng(quint32 seed) : m_rng(seed) {}
    // Reduces a raw draw modulo n to 0..n-1. For n of 0 or 1 it returns 0 without consuming a
    // draw.
    int below(int n) { return n <= 1 ? 0 : int(m_rng() % quint32(n)); }
    // below(100) gives 0..99, so chance(20) is true for 20 of those 100 values.
    bool chance(int percent) { return below(100) < percent; }
    const QString &pick(const QStringList &l) { return l.at(below(int(l.size()))); }
    QString digits(int n)
    {
        QString s;
        for (int i = 0; i < n; ++i)
            s.append(QChar(u'0' + below(10)));
        return s;
    }
    QString letters(int n)
    {
        QString s;
        for (int i = 0; i < n; ++i)
            s.append(QChar(u'A' + below(26)));
        return s;
    }
    // Appends whole phrases, separated by spaces, until the length is reached, then cuts. For
    // example, length 10 gives the first ten characters of one phrase, and length 0 gives an empty
    // string.
    QString text(int length)
    {
        QString s;
        while (s.size() < length) {
            if (!s.isEmpty())
                s.append(QLatin1Char(' '));
            s.append(pick(phrases()));
        }
        return s.left(length);
    }

private:
    std::mt19937 m_rng;
};

// What a field holds, by its name.
enum class Kind {
    Flag, No, Date, OptionalDate, BirthDate, MonthYear, Time, TwoDigits, Amount, Number, Year,
    Code, Phone, Email, Sex, Province, Borrower, Attachment, Person, Place, Plain,
    DeadlineDay, DeadlineMonth, DeadlineYear, DeadlineDate,
};

bool any(const QString &n, std::initializer_list<const char *> names)
{
    for (const char *x : names)
        if (n == QLatin1String(x))
            return true;
    return false;
}

bool starts(const QString &n, std::initializer_list<const char *> prefixes)
{
    for (const char *x : prefixes)
        if (n.startsWith(QLatin1String(x)))
            return true;
    return false;
}

// The tests run in order and the first match wins. room is the capacity less one for Chars slots:
// a capacity of 31 gives a room of 30.
Kind kindOf(const CardLayout &layout, const CardField &f)
{
    const QString n = f.name.toLower();
    const bool deadline = layout.indexOf(QStringLiteral("Mese")) >= 0 && layout.indexOf(QStringLiteral("Giorno")) >= 0;
    const int room = f.kind == SlotKind::Chars ? f.capacity - 1 : f.capacity;
    // A chk component with room up to 2 counts as a flag even when it is stored as text. annullata
    // is written as text, almost always no.
    if (f.kind == SlotKind::Flag || (f.component.startsWith(QLatin1String("chk")) && room <= 2))
        return n == QLatin1String("annullata") ? Kind::No : Kind::Flag;
    if (n == QLatin1String("convalida"))
        return Kind::No;
    if (deadline) {
        if (n == QLatin1String("giorno")) return Kind::DeadlineDay;
        if (n == QLatin1String("mese")) return Kind::DeadlineMonth;
        if (n == QLatin1String("anno")) return Kind::DeadlineYear;
        if (n == QLatin1String("data")) return Kind::DeadlineDate;
        if (any(n, {"oreapp", "minutiapp", "avviso"})) return Kind::TwoDigits;
    }
    if (starts(n, {"file", "desc"}) || n == QLatin1String("copia"))
        return Kind::Attachment;
    if (n == QLatin1String("datanasc")) return Kind::BirthDate;
    if (n == QLatin1String("scadecarta")) return Kind::MonthYear;
    // This check comes before the general data prefix, so datapag becomes an optional date, half
    // of them empty, rather than a Date.
    if (any(n, {"scadenza", "datapag"})) return Kind::OptionalDate;
    if ((n.startsWith(QLatin1String("data")) || n == QLatin1String("datascade")) && room <= 30) return Kind::Date;
    if (n.startsWith(QLatin1String("ora")) && room <= 5) return Kind::Time;
    if (room <= 50 && (starts(n, {"importo", "prezzo", "costo", "quota", "anticipo", "totcosti"}) ||
                       n == QLatin1String("complessivo")))
        return Kind::Amount;
    if (any(n, {"preavviso", "avviso", "pagine", "posti", "durata", "totmembri", "volumi", "dewey", "capres",
                "voto", "numtestata"}))
        return Kind::Number;
    // In a deadline layout, anno has already returned DeadlineYear above.
    if (any(n, {"anno", "prima"}) && room <= 30) return Kind::Year;
    if (starts(n, {"cod", "iban", "partitaiva", "isbn", "protocollo", "numtessera", "fattura", "conto", "carta"}))
        return Kind::Code;
    if (starts(n, {"tel", "fax", "recapito"})) return Kind::Phone;
    if (n == QLatin1String("email")) return Kind::Email;
    if (n == QLatin1String("sesso")) return Kind::Sex;
    if (n.startsWith(QLatin1String("prov")) && room <= 2) return Kind::Province;
    if (n == QLatin1String("prestato")) return Kind::Borrower;
    // Any field not yet matched with room under 20 becomes a code before the person and place
    // names are checked. For example, a responsabile field with room 15 gets letters and digits.
    if (room < 20) return Kind::Code;
    if (any(n, {"cliente", "autore", "curatore", "traduttore", "regia", "protagonista", "candidato", "relatore",
                "correlatore", "presidente", "responsabile", "pagatore", "beneficiario", "contatto",
                "intestatario", "esecutore", "produttore", "destinatario", "organizzatore"}))
        return Kind::Person;
    if (any(n, {"comunenasc", "comuneres", "citta", "nazione", "luogo", "sede", "zona"})) return Kind::Place;
    return Kind::Plain;
}

// Values that do not depend on the card, drawn once per field so that a large archive is
// quick to write: a field's card value picks among them.
QStringList pool(Rng &r, Kind kind, int room)
{
    QStringList p;
    const int n = room >= 1000 ? 6 : 41;
    for (int i = 0; i < n; ++i) {
        switch (kind) {
        case Kind::Person: p.append(r.pick(people())); break;
        case Kind::Place: p.append(r.pick(places())); break;
        case Kind::Plain:
            // Short fields a few words, long ones from a third to most of their room.
            p.append(room <= 60 ? r.text(room).left(room / 2 + r.below(room / 2)).trimmed()
                                : r.text(room / 3 + r.below(room / 2)));
            break;
        default: break;
        }
    }
    return p;
}

QString dateText(const QDate &d) { return DateText::format(d); }

}  // namespace

// Returns an empty string when the component is not in the layout or its field is not a text kind,
// which generate writes without the marker word.
QString searchWord(const CardLayout &layout, const QString &component)
{
    const int i = layout.indexOf(component);
    if (i < 0)
        return {};
    const Kind k = kindOf(layout, layout.field(i));
    return k == Kind::Person || k == Kind::Place || k == Kind::Plain ? words().first() : QString();
}

// Any old file at the path is removed first, so the archive holds exactly `cards` cards. It
// returns false if the file does not open or an append fails; with 0 cards it writes an empty
// archive and returns true.
bool generate(const CardLayout &layout, const QString &path, int cards, const QDate &today, quint32 seed)
{
    QFile::remove(path);
    ArchiveFile file(layout, path);
    if (!file.open())
        return false;

    Rng r(seed);
    struct Plan {
        int field;
        Kind kind;
        int room;
        QStringList pool;
    };
    std::vector<Plan> plans;
    // All pools are drawn before any card, so the card values follow the same pool draws for a
    // given layout.
    for (int i = 0; i < layout.fieldCount(); ++i) {
        const CardField &f = layout.field(i);
        const int room = f.kind == SlotKind::Chars ? f.capacity - 1 : f.capacity;
        const Kind k = kindOf(layout, f);
        plans.push_back({i, k, room, pool(r, k, room)});
    }
    const QStringList &months = DateText::monthNames();

    const int paidFlag = layout.indexOf(QStringLiteral("Pagato"));
    const int paidOn = layout.indexOf(QStringLiteral("DataPag"));

    Card card(layout);
    for (int c = 0; c < cards; ++c) {
        // One day per card, in today's year, for the deadlines' day, month and year.
        const QDate day = QDate(today.year(), 1, 1).addDays(r.below(today.daysInYear()));
        // Drawn once per card, so all of a card's attachment fields are filled together or left
        // empty together.
        const bool attached = r.chance(20);
        for (const Plan &p : plans) {
            QString v;
            switch (p.kind) {
            // The flag is already stored, so continue skips the setText at the end of the loop.
            case Kind::Flag: card.setFlag(p.field, r.chance(50)); continue;
            case Kind::No: v = r.chance(95) ? CardFlag::no() : CardFlag::yes(); break;
            // From 365 days before today up to 364 days after.
            case Kind::Date: v = dateText(today.addDays(r.below(730) - 365)); break;
            case Kind::OptionalDate: v = r.chance(50) ? QString() : dateText(today.addDays(r.below(120) - 60)); break;
            case Kind::BirthDate: v = dateText(QDate(1940 + r.below(65), 1 + r.below(12), 1 + r.below(28))); break;
            case Kind::MonthYear:
                v = QStringLiteral("%1/%2").arg(1 + r.below(12), 2, 10, QLatin1Char('0')).arg(today.year() + r.below(6));
                break;
            case Kind::Time:
                v = QStringLiteral("%1:%2").arg(8 + r.below(11), 2, 10, QLatin1Char('0'))
                        .arg(r.below(4) * 15, 2, 10, QLatin1Char('0'));
                break;
            case Kind::TwoDigits: v = QStringLiteral("%1").arg(r.below(31), 2, 10, QLatin1Char('0')); break;
            case Kind::Amount:
                // From 1 to 2500, then a comma and two digits, for example 37,05.
                v = QStringLiteral("%1,%2").arg(1 + r.below(2500)).arg(r.below(100), 2, 10, QLatin1Char('0'));
                break;
            // 1 to 999 when there is room for three digits, otherwise 1 to 99, cut to the room; a
            // room of 1 keeps only the first digit.
            case Kind::Number: v = QString::number(1 + r.below(p.room >= 3 ? 999 : 99)).left(p.room); break;
            case Kind::Year: v = QString::number(1950 + r.below(76)); break;
            // Two letters and up to 20 digits, cut to the room; a room of 5 gives two letters and
            // three digits.
            case Kind::Code: v = (r.letters(2) + r.digits(qMin(p.room, 20))).left(p.room); break;
            case Kind::Phone: v = (QStringLiteral("3") + r.digits(2) + QLatin1Char(' ') + r.digits(7)).left(p.room); break;
            // The card index makes each address different.
            case Kind::Email: v = QStringLiteral("utente%1@esempio.it").arg(c); break;
            case Kind::Sex: v = r.chance(50) ? QStringLiteral("M") : QStringLiteral("F"); break;
            case Kind::Province: v = r.pick(provinces()); break;
            case Kind::Borrower: v = r.chance(50) ? QString() : r.pick(people()); break;
            case Kind::Attachment:
                v = attached ? QStringLiteral("/home/utente/Documenti/Archivio/documento_%1.pdf").arg(c) : QString();
                break;
            case Kind::DeadlineDay: v = QStringLiteral("%1").arg(day.day(), 2, 10, QLatin1Char('0')); break;
            // month() runs from 1 to 12, hence the index month minus 1.
            case Kind::DeadlineMonth: v = months.at(day.month() - 1); break;
            case Kind::DeadlineYear: v = QString::number(day.year()); break;
            case Kind::DeadlineDate: v = dateText(day); break;
            case Kind::Person:
            case Kind::Place:
            case Kind::Plain:
                // The marker word and a space come first, so the search criteria find the word at
                // the head of the field.
                v = r.pick(words()) + QLatin1Char(' ') + r.pick(p.pool);
                break;
            }
            card.setText(p.field, v);
        }
        // A bill is paid exactly when it has a payment date: the record window refuses to save
        // a card that has one without the other.
        if (paidFlag >= 0 && paidOn >= 0) {
            // A flag read as no value counts as unpaid, which clears the payment date.
            if (!card.flag(paidFlag).value_or(false))
                card.setText(paidOn, QString());
            else if (card.text(paidOn).isEmpty())
                card.setText(paidOn, dateText(today.addDays(-r.below(60))));
        }
        // On a failure the cards written so far stay in the file.
        if (!file.append(card))
            return false;
    }
    file.close();
    return true;
}

}  // namespace CardMaker
