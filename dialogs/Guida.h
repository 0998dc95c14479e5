#pragma once
// The help viewer: a title and a help text supplied by the calling window, and a link to the
// PDF manual beside the executable.

#include "widgets/Showing.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class ClickImage;
class LinkLabel;

class TfrmGuida : public Showing<QDialog> {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget *parent = nullptr);

    // Sets the title and the text, as every help command does.
    void setHelp(const QString &title, const QString &text);

    QLabel *lblTitolo = nullptr;
    QPlainTextEdit *txtGuida = nullptr;
    ClickImage *imgPDF = nullptr;
    LinkLabel *lnkWeb = nullptr;
    QPushButton *btnChiudi = nullptr;

public slots:
    void btnChiudiClick();
    void lnkWebClick();

private:
    // The window's contents, built when first needed.
    void buildWindow();
};

extern TfrmGuida *frmGuida;
