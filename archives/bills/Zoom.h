#pragma once
// The zoom window: the photograph of a bill as large as the screen allows; a click closes it.

#include <QDialog>

class PhotoBox;
class QFrame;

class TfrmZoom : public QDialog {
    Q_OBJECT
public:
    explicit TfrmZoom(QWidget *parent = nullptr);

    QFrame *panContainer;
    PhotoBox *imgFoto;

public slots:
    void imgFotoClick();
    void panContainerClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

extern TfrmZoom *frmZoom;
