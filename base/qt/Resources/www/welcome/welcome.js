// The start page. The program hands the page its native object "quarex"
// and fills it through the functions of "app". Every text that comes from
// the network or the file system is put into the page as text, never as
// markup, and only web links are made clickable.
var app = (function () {
    var launched = false;
    var mail = {
        support: 'support@rkx-geology.example',
        help: 'help@rkx-geology.example',
        sales: 'sales@rkx-geology.example'
    };

    function clear(element) {
        while (element.firstChild)
            element.removeChild(element.firstChild);
    }

    function textItem(className, text) {
        var item = document.createElement('li');
        item.className = className;
        item.textContent = text;
        return item;
    }

    function webLink(address) {
        return /^https?:\/\//i.test(String(address)) ? String(address) : null;
    }

    function shortText(description) {
        var text = String(description).replace(/<[^>]*>/g, '');
        return text.length > 200 ? text.substring(0, 197) + '...' : text;
    }

    function mailLink(id, address, subject) {
        var body = 'Platform: ' + (window.quarex ? quarex.platform : '');
        $('#' + id).attr('href', 'mailto:' + address + '?subject=' + encodeURIComponent(subject) +
            '&body=' + encodeURIComponent(body));
    }

    return {
        launch: function (params) {
            if (launched)
                return;
            launched = true;
            $('#version').text(params.version);
            var box = document.getElementById('showOnStartUp');
            box.checked = !!(window.quarex && quarex.showOnStartUp);
            box.onchange = function () {
                if (window.quarex)
                    quarex.setShowOnStartUp(box.checked);
            };
            var app = window.quarex ? String(quarex.app) : '';
            mailLink('supportLink', mail.support, app + ' support');
            mailLink('helpLink', mail.help, app + ' help');
            mailLink('salesLink', mail.sales, app + ' enquiry');
            mailLink('upgradeLink', mail.sales, app + ' upgrade');
            document.body.style.visibility = 'visible';
        },

        loadItems: function (items) {
            var list = document.getElementById('newsItems');
            clear(list);
            if (!items || !items.length) {
                list.appendChild(textItem('empty', 'No content at this time'));
                return;
            }
            for (var i = 0; i < items.length; ++i) {
                var item = document.createElement('li');
                var title = document.createElement('a');
                title.textContent = String(items[i].title);
                var address = webLink(items[i].link);
                if (address)
                    title.href = address;
                var description = document.createElement('p');
                description.className = 'desc';
                description.textContent = shortText(items[i].desc);
                item.appendChild(title);
                item.appendChild(description);
                list.appendChild(item);
            }
        },

        newVersion: function (text) {
            $('#newVersionText').text(String(text));
            $('#newVersion').show();
        },

        loadRecentFiles: function (files) {
            var list = document.getElementById('recentFiles');
            clear(list);
            if (!files || !files.length) {
                list.appendChild(textItem('empty', 'No recent files...'));
                return;
            }
            // The last file given comes first; a click names its place in the list given.
            for (var i = files.length - 1; i >= 0; --i) {
                (function (position, file) {
                    var item = document.createElement('li');
                    var link = document.createElement('a');
                    link.href = '#';
                    link.textContent = String(file.title);
                    link.onclick = function () {
                        if (window.quarex)
                            quarex.openRecentFile(position);
                        return false;
                    };
                    link.onmouseover = function () { window.status = String(file.path); };
                    link.onmouseout = function () { window.status = ''; };
                    item.appendChild(link);
                    list.appendChild(item);
                })(i, files[i]);
            }
        }
    };
})();
