// placeholder
#include "tests/support/GuiTestMain.h"
class TestImportCascade : public QObject {
    Q_OBJECT
};
BW_TEST_MAIN_GUI(TestImportCascade)
#include "tst_importcascade.moc"
