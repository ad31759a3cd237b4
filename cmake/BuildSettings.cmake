# Release settings compiled into the program and handed to the tools. Each is a
# cache variable so a release build can set its own values.
set(VX_APP_ID "org.vellotrix.Vellotrix" CACHE STRING "Application identifier")
set(VX_VERSION "${PROJECT_VERSION}" CACHE STRING "Version shown to the user")
set(VX_BUILD_LABEL "Build 1001" CACHE STRING "Build label (must not contain the letter A)")
set(VX_CATALOG_KEY_TEXT "VltxCatalogK" CACHE STRING "Text part of the catalog key")
set(VX_CATALOG_KEY_NUMBER "7349" CACHE STRING "Number part of the catalog key")
set(VX_CATALOG_IDENTITY "5E0C2D7A-93B1-4F6E-8C4D-21A7F3B9E610" CACHE STRING
    "Identity value the catalog must carry")
set(VX_CATALOG_DATE "" CACHE STRING
    "Day (YYYY-MM-DD) the catalog's support statuses are checked against; empty: the day its sources record as reviewed")
set(VX_UPDATE_SERVER "https://updates.vellotrix.org" CACHE STRING "Update feed server")
set(VX_UPDATE_PUBLIC_KEY "7KApC1pdyGjI/de81FlSl3t+MP1pkzG+fHp6oktqmCo=" CACHE STRING
    "Ed25519 public key (32 bytes, base64) that signs the downloads of the update feed")
set(VX_SUPPORT_URL "https://vellotrix.org/support" CACHE STRING "Support page")
set(VX_DONATE_URL "https://vellotrix.org/donate" CACHE STRING "Donation page")
set(VX_FEEDBACK_ADDRESS "corrections@vellotrix.org" CACHE STRING "Feedback e-mail address")
set(VX_LICENSE_URL "https://vellotrix.org/license" CACHE STRING "Licence page")
set(VX_ACKNOWLEDGEMENTS_URL "https://vellotrix.org/acknowledgements" CACHE STRING
    "Acknowledgements page")
set(VX_HELP_URL "https://vellotrix.org/help" CACHE STRING "The program's help pages")
set(VX_COMPANION_APP_URL "https://vellotrix.org/ios" CACHE STRING
    "Store page of the companion app for iPhone and iPad")
set(VX_ICLOUD_DRIVE_HELP_URL "https://vellotrix.org/help/icloud-drive" CACHE STRING
    "Help page about keeping My Models in iCloud Drive")
set(VX_PRODUCT_URL "https://vellotrix.org" CACHE STRING
    "The product's web address, named by the credit line of printed pages")
set(VX_CC_BY_SA_LICENSE_URL "https://creativecommons.org/licenses/by-sa/4.0/" CACHE STRING
    "Creative Commons Attribution-ShareAlike 4.0 licence, credited by history texts")
set(VX_DEFAULT_LINK_URL "https://support.apple.com" CACHE STRING
    "Address of the \"Apple Support\" link a model gets when its catalog record has no links")
set(VX_LINK_EXAMPLE_URL "https://www.example.com" CACHE STRING
    "Example address the link sheet's hint shows")
set(VX_CC_BY_LICENSE_URL "https://creativecommons.org/licenses/by/3.0/" CACHE STRING
    "Creative Commons Attribution 3.0 licence, credited by model icons")

include(${CMAKE_CURRENT_LIST_DIR}/CheckBuildSettings.cmake)
vx_check_build_settings()

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in
               ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
add_library(vx_build_settings INTERFACE)
target_include_directories(vx_build_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
