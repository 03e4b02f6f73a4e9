#include "camera/docs/ui/CLCamView.h"

CLCamView::~CLCamView() = default;
