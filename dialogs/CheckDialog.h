#pragma once
// The look and the command flow shared by the four validator dialogs (tax code, VAT number,
// payment card, IBAN): a logo on a light grey panel, the instruction line, one field on a
// midnight-blue strip with "Controlla" beside it and "Chiudi" below. "Controlla" shows the
// verdict of the dialog's check; a verdict closes the dialog, an incomplete value keeps it
// open with the focus in the field.

#include "core/Validators.h"

#include <QDialog>

class PictureView;

class QLabel;
class QLineEdit;
class QPushButton;

class CheckDialog : public QDialog {
    Q_OBJECT
public:
    PictureView *imgLogo = nullptr;
    QLabel *lblTitolo = nullptr;
    QPushButton *btnControlla = nullptr;
    QPushButton *btnChiudi = nullptr;

public slots:
    void btnControllaClick();
    void btnChiudiClick();
    // The focus goes to the field whenever the dialog is shown.
    void FormShow();

protected:
    struct Setup {
        const char *globalName;  // the window's object name
        QString caption;
        QString instruction;
        const char *fieldName;
        int maxLength;
        QString logoGlyph;
    };
    CheckDialog(QWidget *parent, const Setup &setup);

    QLineEdit *field() const { return m_field; }
    virtual Validators::Verdict verdict(const QString &fieldText) const = 0;

    void showEvent(QShowEvent *e) override;
    void setVisible(bool visible) override;

private:
    QLineEdit *m_field = nullptr;
};
