# Catalog access: categories, lookups, deciphering, loading and remembered state on
# QtCore, and the catalog pictures on Qt Gui.
vx_add_library(vx_catalog
  AppServices.cpp
  CatalogCategories.cpp
  CatalogCipher.cpp
  CatalogLoader.cpp
  CatalogLookups.cpp
  EditionFlag.cpp
  GenerateUUID.cpp
  PlainFileName.cpp
  PriceCurrency.cpp
  RememberedState.cpp
  TriviaTable.cpp
)
target_link_libraries(vx_catalog PUBLIC vx_store vx_seams vx_platform vx_build_settings Qt6::Core
  OpenSSL::Crypto)

vx_add_library(vx_catalog_pictures
  CatalogPictures.cpp
  SidebarIcons.cpp
)
target_link_libraries(vx_catalog_pictures PUBLIC vx_catalog Qt6::Gui Qt6::Widgets)
