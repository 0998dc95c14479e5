#pragma once
// The digital-copy block of the documents and diplomas windows: the full path of a file kept
// with the card (typically a scan of the paper), in a read-only field `txtCopia` with its label
// above it, the clear icon `btnCancella`, "Sfoglia..." (`btnSfoglia`) and "Apri" (`btnApri`).
//
//  - the path is only chosen in the open-file dialog: "Sfoglia..." and any key in the field
//    (Enter included) run it; a chosen file's full path fills the field, a cancel leaves it as
//    it was, a dialog that fails empties it. A path longer than the card's slot, or holding
//    a character outside the card's code page, is refused with the attachments dialog's
//    warning (TfrmAllegaCartella::pathRefusal), and the field keeps its value;
//  - Backspace or Delete in the field, and the clear icon, empty it;
//  - "Apri" hands the path, in double quotes, to the opener; it is enabled exactly while the
//    field holds a path, whoever wrote it there.
// The file itself is never read, copied or tested. The record window stores the path in the
// card's `Copia` slot like any other field (RecordLayout::Kind::Copy makes the block).

#include "patterns/RecordLayout.h"

#include <QList>
#include <QString>
#include <QWidget>

class ClickImage;
class QLabel;
class QLineEdit;
class QPushButton;

class DigitalCopy : public QWidget {
    Q_OBJECT
public:
    // `label` is shown above the path field ("Copia digitale documento:").
    DigitalCopy(QWidget *parent, const QString &label);

    QLineEdit *pathField() const { return txtCopia; }

    // The longest path that the card's slot holds.
    static constexpr int kSlotLength = 250;
    static QString dialogTitle();
    static QString dialogFilter();
    // The hints of the three commands, for the status strip.
    static QList<RecordHint> hints();
    // Whether `w` is the path field of a digital-copy block (it takes no highlight of its own).
    static bool isPathField(const QWidget *w);

public slots:
    void btnSfogliaClick();
    void btnCancellaClick();
    void btnApriClick();
    void txtCopiaChange();

private:
    QLabel *lblCopia = nullptr;
    QLineEdit *txtCopia = nullptr;
    ClickImage *btnCancella = nullptr;
    QPushButton *btnSfoglia = nullptr;
    QPushButton *btnApri = nullptr;
};
