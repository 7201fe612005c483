#pragma once
// The maker's logo, which the information boxes and the backup windows show.

#include <QPixmap>

namespace frame {

QPixmap makerLogo();

} // namespace frame
