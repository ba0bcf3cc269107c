#include "gallery/Gallery.h"

namespace belote {

void shootScreens(Gallery& gallery) {
    gallery.launch();
    gallery.shoot("home");
}

} // namespace belote
