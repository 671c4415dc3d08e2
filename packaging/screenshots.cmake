# The store metadata's screenshots, by the names its URLs give: golden
# screens of the pixel renderer (tests/services/pixels compares them with what
# it draws), the window's picture at 1024 x 768 first.
set(KALVENKURU_SCREENSHOTS hub opening keypad)
set(KALVENKURU_SCREENSHOT_hub ${PROJECT_SOURCE_DIR}/tests/services/pixels/fixtures/hub_1024x768.png)
set(KALVENKURU_SCREENSHOT_opening ${PROJECT_SOURCE_DIR}/tests/services/pixels/fixtures/opening_picture.png)
set(KALVENKURU_SCREENSHOT_keypad ${PROJECT_SOURCE_DIR}/tests/services/pixels/fixtures/keypad_red_5.png)
