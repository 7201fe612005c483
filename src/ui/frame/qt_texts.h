#pragma once
// The texts Qt draws itself (the standard buttons of its dialogs, the entries of a text field's
// popup menu) in the interface language, from the translations installed with Qt.

namespace frame {

// Replaces Qt's texts by those of the interface language; a language Qt has no translation
// of leaves them in English.
void UseQtTextsOfLanguage();
// Back to Qt's own English texts.
void ForgetQtTexts();

} // namespace frame
