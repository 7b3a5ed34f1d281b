#pragma once
// Test main for tests that open windows (offscreen).

#include "tests/support/TestSupport.h"

#include <QApplication>

#define BW_TEST_MAIN_GUI(TestObject) BW_TEST_MAIN_IMPL(QApplication, TestObject)
