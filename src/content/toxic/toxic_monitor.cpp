/*
 * Registers the wall monitor with the runtime as an rt::Instance.
 */
#include "content/toxic/toxic_monitor.hpp"

MK_CLASS(toxic_monitor, rt::Instance)
