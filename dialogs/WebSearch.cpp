/*
 * Builds the search address from a field's trimmed text and hands it, quoted, to the opener. An
 * empty field gives a warning and gets the focus back instead.
 */
#include "dialogs/WebSearch.h"

#include "core/TextRules.h"
#include "platform/Misc.h"
#include "platform/Platform.h"
#include "widgets/FieldRules.h"

#include <QUrl>
#include <QWidget>

namespace WebSearch {

QString address(const QString &query)
{
    // The query is encoded as UTF-8, and only unreserved characters and ':' are left as they are.
    // For example, "C++ & co" becomes C%2B%2B%20%26%20co.
    return QStringLiteral("http://www.google.com/search?q=")
           + QString::fromLatin1(QUrl::toPercentEncoding(query, QByteArrayLiteral(":")));
}

QString failureText()
{
    return QStringLiteral("Attenzione: il sistema non permette di collegarsi al motore di ricerca di Google.\n\r\n\r"
                          "Accertarsi che la propria connessione a Internet funzioni correttamente.");
}

bool run(QWidget *field, const QString &prefix, const QString &emptyWarning)
{
    QWidget *window = field->window();
    // Because the text is trimmed before the check, a field holding only blanks counts as empty.
    const QString text = Text::trimCodes(FieldRules::textOf(field));
    if (text.isEmpty()) {
        Platform::warning(window, emptyWarning);
        field->setFocus();
        return false;
    }
    // The prefix is added only after the emptiness check, so an empty field never searches for the
    // prefix alone.
    if (TMisc::Open(QLatin1Char('"') + address(prefix + text) + QLatin1Char('"')))
        return true;
    Platform::warning(window, failureText());
    return false;
}

}  // namespace WebSearch
