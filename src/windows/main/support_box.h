#pragma once
// BteHotLin: the support contact box: the program's title and version, the support
// contact details and the support mail address, which a click opens as a new message.

#include "windows/main/info_box_parts.h"

class QFrame;

namespace mainwin {

class BteHotLin : public InfoBox
{
    Q_OBJECT
public:
    explicit BteHotLin(QWidget *parent = nullptr);

    QFrame *imgLigne = nullptr;
    QLabel *lblAdrLic = nullptr;
    QLabel *lblMail = nullptr;
    QLabel *lblEmail = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setAddressUnderlined(bool underlined);
};

} // namespace mainwin
