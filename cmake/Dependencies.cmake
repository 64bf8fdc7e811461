# Every outside library of the system, found once. Later CMakeLists link the
# imported targets named here and never search for packages themselves.

find_package(Qt5 5.15 REQUIRED COMPONENTS
  Core Gui Widgets Concurrent Xml Network OpenGL Quick Qml QuickWidgets
  PrintSupport Sql SerialPort UiTools Designer Test Svg WebKit WebKitWidgets)

find_package(OpenGL REQUIRED)
find_package(Threads REQUIRED)

# OpenSceneGraph ships no CMake package; CMake's module gives variables only.
find_package(OpenSceneGraph 3 REQUIRED COMPONENTS
  osgDB osgGA osgManipulator osgText osgUtil osgViewer osgVolume)
find_package(OpenThreads REQUIRED)
if(NOT TARGET quarex::osg)
  add_library(quarex::osg INTERFACE IMPORTED)
  target_include_directories(quarex::osg SYSTEM INTERFACE ${OPENSCENEGRAPH_INCLUDE_DIRS})
  target_link_libraries(quarex::osg INTERFACE ${OPENSCENEGRAPH_LIBRARIES} ${OPENTHREADS_LIBRARIES})
endif()

find_package(GDAL CONFIG REQUIRED)          # GDAL::GDAL
find_package(PROJ CONFIG REQUIRED)          # PROJ::proj
find_package(CGAL REQUIRED)                 # CGAL::CGAL, adds -frounding-math
find_package(Boost 1.74 REQUIRED COMPONENTS system thread filesystem)
find_package(Eigen3 3.3 REQUIRED NO_MODULE) # Eigen3::Eigen

# Protocol buffers have no CMake config package on Debian; CMake's module serves.
find_package(Protobuf REQUIRED)             # protobuf::libprotobuf, protobuf::protoc
# LevelDB's package links snappy, which its Debian package does not pull in.
find_package(Snappy CONFIG QUIET)
find_package(leveldb CONFIG REQUIRED)       # leveldb::leveldb
find_package(SQLite3 REQUIRED)              # SQLite::SQLite3
find_package(XercesC REQUIRED)              # XercesC::XercesC
find_package(PNG REQUIRED)                  # PNG::PNG
find_package(ZLIB REQUIRED)                 # ZLIB::ZLIB
find_package(exiv2 CONFIG REQUIRED)         # exiv2lib

find_package(PkgConfig REQUIRED)
pkg_check_modules(FFTW3 REQUIRED IMPORTED_TARGET fftw3)        # PkgConfig::FFTW3
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)    # PkgConfig::MINIZIP

# dime.pc leaks optimisation flags into its users; look the library up directly.
find_path(DIME_INCLUDE_DIR dime/Model.h REQUIRED)
find_library(DIME_LIBRARY dime REQUIRED)
if(NOT TARGET quarex::dime)
  add_library(quarex::dime UNKNOWN IMPORTED)
  set_target_properties(quarex::dime PROPERTIES
    IMPORTED_LOCATION ${DIME_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${DIME_INCLUDE_DIR})
endif()

find_path(SHAPELIB_INCLUDE_DIR shapefil.h REQUIRED)
find_library(SHAPELIB_LIBRARY shp REQUIRED)
if(NOT TARGET quarex::shapelib)
  add_library(quarex::shapelib UNKNOWN IMPORTED)
  set_target_properties(quarex::shapelib PROPERTIES
    IMPORTED_LOCATION ${SHAPELIB_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${SHAPELIB_INCLUDE_DIR})
endif()

# jQuery for the scripts of the start page, from Debian's libjs-jquery; the
# page carries it in its resources.
find_file(JQUERY_JS jquery.min.js PATHS /usr/share/javascript/jquery NO_DEFAULT_PATH REQUIRED)

find_package(GTest REQUIRED)                # GTest::gtest, GTest::gmock
find_package(benchmark CONFIG REQUIRED)     # benchmark::benchmark
include(GoogleTest)

find_program(XVFB_RUN xvfb-run)
