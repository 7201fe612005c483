#pragma once
// BteAprop: the about box: the program's title, version and ownership notice, and the
// details of the computer and the installation (system, processor, network address,
// folders, language file and help file).

#include "windows/main/info_box_parts.h"

class QPlainTextEdit;

namespace mainwin {

class BteAprop : public InfoBox
{
    Q_OBJECT
public:
    explicit BteAprop(QWidget *parent = nullptr);

    QLabel *lblSys = nullptr;
    QPlainTextEdit *txtInfo = nullptr;
};

} // namespace mainwin
