#include "camera/bar/SarnBarSavePort.h"

#include "camera/bar/CSarnBar.h"

bool SarnBarSavePort::IsOneShotControl() const { return bar_.IsOneShotControl() != 0; }

bool SarnBarSavePort::CheckSaveSpaceForDoc(CDevCtlDoc& doc) { return bar_.CheckSaveSpaceForDoc(&doc); }

void SarnBarSavePort::WriteErrorLog(const std::string& line) { bar_.ContSave().WriteErrorLog(line); }
